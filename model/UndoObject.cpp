/*
 * Builds and reads an undo object's identity: a named IR function, a second reference to a live
 * object, and the function name of a named entry or of an owned copy.
 */
#include "model/UndoObject.h"

#include "model/CLibraryKeyData.h"

UndoObject UndoObject::Named(const QString &functionName)
{
    UndoObject result;
    result.m_named = true;
    result.m_name = functionName;
    return result;
}

UndoObject UndoObject::Reference() const
{
    UndoObject result;
    // An owned copy has no second owner, and a freed object has nothing to refer to, so both give
    // an empty object.
    if (IsOwned() || IsGone())
        return result;
    result.m_pointer = m_pointer;
    result.m_watch = m_watch;
    result.m_watched = m_watched;
    result.m_named = m_named;
    result.m_name = m_name;
    return result;
}

QString UndoObject::FunctionName() const
{
    if (m_named)
        return m_name;
    if (const CLibraryKeyData *copy = Get<CLibraryKeyData>())
        return copy->name;
    return QString();
}

void UndoObject::Rename(const QString &functionName)
{
    if (m_named)
        m_name = functionName;
    else if (CLibraryKeyData *copy = Get<CLibraryKeyData>())
        copy->name = functionName;
}

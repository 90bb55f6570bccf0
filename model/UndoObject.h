#pragma once

#include <QString>

#include <memory>
#include <type_traits>
#include <variant>

class CLibraryKeyData;
class CSLibrary;
class CSLibraryBrand;
class CSLibraryManager;
class CSLibraryType;

// One object of an undo step: a live object of the model, or a copy the step
// owns. A live object is watched through its LifeToken, so a step never
// touches it once it has been freed. A live IR function is not held at all but
// known by the name it bears: names are unique in a library, and undo gives
// every library back exactly as it was, so the name finds the record that
// stands for it now.
class UndoObject
{
public:
    UndoObject() = default;
    UndoObject(UndoObject &&) noexcept = default;
    UndoObject &operator=(UndoObject &&) noexcept = default;
    UndoObject(const UndoObject &) = delete;
    UndoObject &operator=(const UndoObject &) = delete;

    // A live object of the model; null gives an empty object.
    template <class T> static UndoObject Refer(T *object);
    // An IR function of a library, by its name.
    static UndoObject Named(const QString &functionName);
    // A copy owned from now on by the object; null gives an empty object.
    template <class T> static UndoObject Own(std::unique_ptr<T> copy);

    // The object when it is a T and still exists, else null. A named IR
    // function gives null: its library finds it.
    template <class T> T *Get() const;

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_pointer) && !m_named; }
    bool IsOwned() const { return m_owned != nullptr; }
    // A live object that has been freed since the step took it.
    bool IsGone() const { return m_watched && m_watch.expired(); }
    // Another reference to the same live object; empty for an owned copy.
    UndoObject Reference() const;

    // The name of an IR function object: that of the owned copy, or the name
    // it is known by; empty for other objects.
    QString FunctionName() const;
    // The IR function now bears another name in its library.
    void Rename(const QString &functionName);

private:
    using Pointer = std::variant<std::monostate, CSLibraryManager *, CSLibraryBrand *, CSLibraryType *,
                                 CSLibrary *, CLibraryKeyData *>;

    Pointer m_pointer;
    std::shared_ptr<void> m_owned; // keeps an owned copy alive; deletes it by its own type
    std::weak_ptr<const void> m_watch;
    bool m_watched = false;
    bool m_named = false;
    QString m_name;
};

template <class T> UndoObject UndoObject::Refer(T *object)
{
    if constexpr (std::is_same_v<T, CLibraryKeyData>) {
        return object ? Named(object->name) : UndoObject();
    } else {
        UndoObject result;
        if (object) {
            result.m_pointer = object;
            result.m_watch = object->lifeToken.Watch();
            result.m_watched = true;
        }
        return result;
    }
}

template <class T> UndoObject UndoObject::Own(std::unique_ptr<T> copy)
{
    UndoObject result;
    if (copy) {
        result.m_pointer = copy.get();
        result.m_owned = std::shared_ptr<T>(std::move(copy));
    }
    return result;
}

template <class T> T *UndoObject::Get() const
{
    if (IsGone())
        return nullptr;
    T *const *pointer = std::get_if<T *>(&m_pointer);
    return pointer ? *pointer : nullptr;
}

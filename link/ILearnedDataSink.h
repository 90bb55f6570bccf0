#pragma once

class QString;

// Where the main frame hands the controller's text while learning runs: what
// is left of each received batch once the reply markers are out (possibly
// empty). The "Device Properties" form implements it.
class ILearnedDataSink
{
public:
    virtual ~ILearnedDataSink() = default;
    virtual void OnLearnedData(const QString &text) = 0;
};

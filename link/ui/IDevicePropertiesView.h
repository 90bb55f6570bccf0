#pragma once

// The "Device Properties" form as the main frame uses it.
class IDevicePropertiesView
{
public:
    virtual ~IDevicePropertiesView() = default;

    // Shows the frame's current device library, or the defaults without one.
    virtual void UpdateControls() = 0;
    // Checks the remote (RS232) connection choice and applies it, as a
    // remote-control project needs.
    virtual void SelectRemoteLink() = 0;
};

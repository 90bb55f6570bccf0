#pragma once

// Remote-control project mode. The shell sets it when a ".rem" project is
// created or opened and never clears it; reading a device library then makes
// placeholders in remote-button order instead of the full standard set.
inline bool RemMode = false;

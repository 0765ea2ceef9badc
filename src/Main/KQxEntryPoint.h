#pragma once

enum class KQxLoadReason { kProcessDetach, kProcessAttach, kThreadAttach, kThreadDetach };

/// The host calls this once the library is loaded, and again before it is unloaded. Requests, classes, generators and
/// services have registered themselves by then. It always answers true.
bool DllMain(KQxLoadReason reason);

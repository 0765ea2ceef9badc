#pragma once

#include <vector>

class KQxFastenerInfo;
struct QFxThreadInfo;

// The catalogues of the installation, which are slow to read and so are kept. The entries belong to these classes.

class KQxThreadDataUtil {
 public:
  enum class Threads : bool { kAll, kInternalOnly };

  /// All threads replace the list, while the internal ones are appended to it. False when the catalogue has none.
  static bool GetThreadData(std::vector<const QFxThreadInfo*>& threads, Threads which);
};

class KQxFastenerDataUtil {
 public:
  /// False, with the list unchanged, when there is no catalogue. Once the catalogue has changed, the next call ends the
  /// life of the entries that were given before.
  static bool GetFastenerData(std::vector<const KQxFastenerInfo*>& fasteners);
};

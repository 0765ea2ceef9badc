/*
 * Keeps the table of fuzz targets by name.
 */
#include "fuzz/Targets/FuzzTarget.h"

#include <map>
#include <string>

namespace KQxFuzz {
namespace {

// A local static is ready for the first registration, whatever the order in which files are
// initialized.
std::map<std::string, Target, std::less<>>& Targets() {
  static std::map<std::string, Target, std::less<>> targets;
  return targets;
}

}  // namespace

// For a repeated name, emplace keeps the first target.
Registration::Registration(const char* name, Target target) { Targets().emplace(name, target); }

Target Find(std::string_view name) {
  const auto found = Targets().find(name);
  return found == Targets().end() ? nullptr : found->second;
}

}  // namespace KQxFuzz

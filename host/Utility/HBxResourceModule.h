#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// The resources of one module: byte strings found by a type name and an integer identifier, as pictures are.
class HBxResourceModule {
 public:
  /// Replaces what the module held under that type and identifier.
  void Add(std::u16string_view type, int32_t id, std::string bytes);
  /// Null when the module holds no such resource.
  const std::string* Find(std::u16string_view type, int32_t id) const;

 private:
  std::map<std::pair<std::u16string, int32_t>, std::string, std::less<>> m_resources;
};

namespace HBx {

/// The resource module of a facility of the host, made empty on first use and kept for the process. Facility 75 is the
/// one of the user interface's pictures.
HBxResourceModule* GetFacilityHInst(int32_t facility);

}  // namespace HBx

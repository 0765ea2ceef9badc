#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "host/Modeler/OQxENTITY.h"
#include "host/Utility/HBxResult.h"

/// Bodies in files.
namespace oqx {

/// All of a body, with its names and attributes, in our own format. A null body is the empty string.
std::string save_body(const OQxBODY& body);
HBxResult restore_body(std::string_view bytes, OQxBODY& result);
/// A line for dumps: the same for two bodies of the same shape, names and attributes.
std::string describe_body(const OQxBODY& body);

/// Shapes, with the colours of `OQxAttributes::kRgbColor` on bodies and faces; the file is in millimetres. Without
/// bodies it has only its header.
HBxResult write_step(const std::filesystem::path& file, std::span<const OQxBODY> bodies);
/// One body for each product of the file. `rename_body` gives them names of their own.
HBxResult read_step(const std::filesystem::path& file, std::vector<OQxBODY>& result);

}  // namespace oqx

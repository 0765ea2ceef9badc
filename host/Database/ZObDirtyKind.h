#pragma once

#include <cstdint>

/// Why a database differs from its file, though the user has edited nothing.
enum class ZObDirtyKind : uint32_t {
  /// A change that will come about again whenever the file is opened.
  kSmudge = 16,
  kLinkUpdate = 512,
  kImplicitUpdate = 2048,
};

/// Whether a change of this kind makes a document want saving.
constexpr bool IsConsideredDirty(ZObDirtyKind kind) { return kind != ZObDirtyKind::kSmudge; }

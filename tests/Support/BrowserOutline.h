#pragma once

#include "host/Browser/QLxBrowserUtil.h"

/// What the browser displays below a path, as in "A, F{B, C}, D".
inline std::string Outline(const QLxAbsPath& path) {
  const QLxContext context(path);
  std::string outline;
  for (const QLxAbsPath& child : QLxBrowserUtil::GetBrowserChildrenPaths(path)) {
    if (!child.Entry()->ShouldDisplay(context)) continue;
    outline += (outline.empty() ? "" : ", ") + ToUtf8(child.Entry()->Text(context));
    if (const std::string below = Outline(child); !below.empty()) outline += "{" + below + "}";
  }
  return outline;
}

/// The first path below `root` whose entry reads `text`; empty when there is none.
inline QLxAbsPath PathNamed(const QLxAbsPath& root, std::u16string_view text) {
  for (const QLxAbsPath& path : QLxBrowserUtil::GetBrowserChildrenPathsRecursively(root)) {
    if (path.Entry()->Text(QLxContext(path.Parent())) == text) return path;
  }
  return {};
}

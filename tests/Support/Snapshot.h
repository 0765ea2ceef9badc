#pragma once

#include <cstdlib>

#include "host/Graphics/HWxRasterDrawTarget.h"
#include "host/Graphics/HWxRecordingDrawTarget.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneVisitor.h"
#include "tests/Support/ExpectOk.h"

/// A view of all of a scene, from the side that `towardsEye` points to, with z up.
class Snapshot {
 public:
  explicit Snapshot(GJxSceneNode& root, const OgmVector3d& towardsEye = {3, -4, 2.5}) {
    HWxWorldCamera& camera = graphics.GetCamera();
    camera.SetPositionTargetUpVector(OgmPoint3d() + towardsEye, {}, OgmVector3d::kZAxis);
    GJxCameraUtil::CameraFit(root, graphics, camera);
    GJxRenderScene(root, graphics);
    EXPECT_TRUE(target.IsBalanced());
  }

  void Save(const std::filesystem::path& file) const { EXPECT_OK(target.Image().SavePng(file)); }

  HWxRasterDrawTarget target{600, 600, CurrentColorScheme().GetScreenColor()};
  /// For drawing more on top, such as a highlight.
  GJxGraphicsContext graphics{target};
};

/// Where snapshots are kept to be looked at: the folder that KQ_SNAPSHOT_DIR names, else "kestrale-snapshots" in the
/// temporary folder. It is made when needed.
inline std::filesystem::path SnapshotFile(std::string_view name) {
  const char* const chosen = std::getenv("KQ_SNAPSHOT_DIR");
  const std::filesystem::path folder =
      chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / "kestrale-snapshots";
  std::filesystem::create_directories(folder);
  return folder / name;
}
/// Renders a scene to a PNG file, to be looked at.
inline void SaveSnapshot(GJxSceneNode& root, const std::filesystem::path& file) { Snapshot(root).Save(file); }
/// The same for the scene of a document, which is the one being drawn meanwhile.
void SaveSnapshot(ZPxSceneDoc* doc, const std::filesystem::path& file);

/// A graphics context that records what is drawn, and expects at its end that every state pushed was popped.
struct Recording : HWxRecordingDrawTarget {
  Recording() = default;
  /// Starts with all of a scene.
  explicit Recording(GJxSceneNode& root) { GJxRenderScene(root, graphics); }
  ~Recording() override { EXPECT_TRUE(IsBalanced()); }

  GJxGraphicsContext graphics{*this};
};

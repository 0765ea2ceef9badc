#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Utility/HBxResult.h"

class KQxLinePropertiesData;
class KQxTranscriptDataExchange;
class NZxLayerStyle;
class OgmMatrix3d;
class OgmPlane;
class OQxMeshData;
class QLxAbsPath;
class WNxMeshBody;
class ZPxSceneDoc;
struct BBox;
struct HBxGUID;
struct OgmPoint3d;
struct OgmVector3d;
struct WNxInterfaceId;

/// Writes composite values into the record of a request, and reads them back. A number `n` is appended to the keys, so
/// that a record can hold several values of a kind. Unless said otherwise, a failed read leaves its value as it was.
class KQxTranscriptUtil {
 public:
  using Line = std::u16string;
  using Key = std::u16string_view;

  static std::u16string AppendInt(Key base, int32_t n) { return HBxFormat(u"{}{}", base, n); }

  // Plain values: KQxTranscriptUtilValues.cpp.

  /// What is read is the identifier that the replay has put in the place of the recorded one.
  static HBxResult PutGUID(Line& line, int32_t n, const HBxGUID& guid);
  static HBxResult GetGUID(const Line& line, int32_t n, HBxGUID& guid);
  static HBxResult PutInterfaceId(Line& line, int32_t n, const WNxInterfaceId& id);
  static HBxResult GetInterfaceId(const Line& line, int32_t n, WNxInterfaceId& id);

  /// An empty box comes back as the origin. Without both its keys the box stays as it is; a corner that cannot be read
  /// is the origin.
  static HBxResult PutBBox(Line& line, const BBox& box);
  static HBxResult GetBBox(const Line& line, BBox& box);

  /// Only a point and the normal are kept, to 14 digits.
  static HBxResult PutOgmPlane(Line& line, Key key, const OgmPlane& plane);
  static HBxResult GetOgmPlane(const Line& line, Key key, OgmPlane& plane);
  static HBxResult PutOgmVector3d(Line& line, Key key, const OgmVector3d& vector);
  static HBxResult GetOgmVector3d(const Line& line, Key key, OgmVector3d& vector);
  /// Six decimals are kept. The key may be absent.
  static HBxResult ScriptMatrix3d(Line& line, Key key, const OgmMatrix3d& matrix);
  static HBxResult InitTF_Matrix3d(const Line& line, Key key, OgmMatrix3d& matrix);

  /// Null writes nothing. Reading gives null for such a record, and on failure.
  static HBxResult PutLineProperties(Line& line, const KQxLinePropertiesData* properties);
  static HBxResult GetLineProperties(const Line& line, std::unique_ptr<KQxLinePropertiesData>& properties);

  /// By its name; a name that the document lacks reads as null.
  static HBxResult PutLayerStyle(Line& line, Key key, ZObRef<NZxLayerStyle> layer);
  static HBxResult GetLayerStyle(Line line, Key key, ZObRef<NZxLayerStyle>& layer, ZPxSceneDoc* doc);
  static HBxResult Transcript(KQxTranscriptDataExchange& exchange, Key key, ZObRef<NZxLayerStyle>& layer,
                              bool required = true);

  /// A list with a comma after every entry, or with none, is appended to `list`; any other replaces it.
  static HBxResult GetUint32List(const Line& line, Key key, std::vector<uint32_t>& list);

  // Meshes and picks on them: KQxTranscriptUtilMeshData.cpp.

  /// Without both its keys the mesh stays as it is.
  static HBxResult PutMeshData(Line& line, const OQxMeshData& mesh);
  static HBxResult GetMeshData(const Line& line, OQxMeshData& mesh);

  /// All keys are required. The box is set even when reading fails.
  static HBxResult PutMeshFaceParam(Line& line, const std::vector<uint32_t>& facets, const OgmPoint3d& sphereCenter,
                                    double sphereRadius, const BBox& box);
  static HBxResult GetMeshFaceParam(const Line& line, std::vector<uint32_t>& facets, OgmPoint3d& sphereCenter,
                                    double& sphereRadius, BBox& box);

  /// Nothing is written without facets, and every key is optional.
  static HBxResult PutMeshEdgeParam(Line& line, const std::vector<uint32_t>& facets, const OgmPoint3d& hitPoint,
                                    double fitTolerance);
  static HBxResult GetMeshEdgeParam(const Line& line, std::vector<uint32_t>& facets, OgmPoint3d& hitPoint,
                                    double& fitTolerance);

  /// Every key is optional.
  static HBxResult PutMeshFaceData(Line& line, const ZObRef<WNxMeshBody>& body, const std::vector<uint32_t>& facets,
                                   const OgmPoint3d& sphereCenter, double sphereRadius, const BBox& box, int32_t n);
  static HBxResult GetMeshFaceData(const Line& line, ZObRef<WNxMeshBody>& body, std::vector<uint32_t>& facets,
                                   OgmPoint3d& sphereCenter, double& sphereRadius, BBox& box, int32_t n);

  /// Browser paths: KQxTranscriptUtilBrowserPaths.cpp. A path is written as its document and the texts of its entries;
  /// one that can no longer be followed is left as far as it was.
  struct ScriptAbsPath {
    static HBxResult ScriptQLxAbsPath(Line& line, Key key, const QLxAbsPath& path);
    static HBxResult InitQLxAbsPathFromTranscript(const Line& line, Key key, QLxAbsPath& path);
    /// Under the key with the numbers from 0, of which there may be none.
    static HBxResult ScriptQLxAbsPaths(Line& line, Key key, const std::vector<QLxAbsPath>& paths);
    static HBxResult InitQLxAbsPathsFromTranscript(const Line& line, Key key, std::vector<QLxAbsPath>& paths);

    /// The same as steps for the `With` of a record's writer or reader.
    static auto Writing(Key key, const QLxAbsPath& path) {
      return [key, &path](Line& line) { return ScriptQLxAbsPath(line, key, path); };
    }
    static auto Writing(Key key, const std::vector<QLxAbsPath>& paths) {
      return [key, &paths](Line& line) { return ScriptQLxAbsPaths(line, key, paths); };
    }
    static auto Reading(Key key, QLxAbsPath& path) {
      return [key, &path](const Line& line) { return InitQLxAbsPathFromTranscript(line, key, path); };
    }
    static auto Reading(Key key, std::vector<QLxAbsPath>& paths) {
      return [key, &paths](const Line& line) { return InitQLxAbsPathsFromTranscript(line, key, paths); };
    }
  };

 private:
  static HBxResult PutBoxCorners(Line& line, Key suffix, const BBox& box);
  static HBxResult GetBoxCorners(const Line& line, Key suffix, BBox& box);
  static bool HasBoxCorners(const Line& line, Key suffix);
};

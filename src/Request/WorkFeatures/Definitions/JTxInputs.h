#pragma once

#include <variant>

#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkGeomUtil.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureMessages.h"

// A role says what an input stands for. For each form that the input may take it has a `Validate`, and a `Make` that
// gives the geometry. `kMissing` is the error of an input that is not set, and `kUnresolved` that of one which gives no
// geometry; without the latter, the request fails with its own code. Facets of a mesh are a form only where a request
// takes them; they need a mesh body, and facets that give no entity fail as geometry that is not given.

struct JTxPointRole {
  using Geometry = WNxPoint3;
  using Target = JTxWorkGeomUtil::PointTarget;
  static constexpr HBxResultCode kMissing = kPointInputMissing;
  static constexpr std::optional<HBxResultCode> kUnresolved = kPointInputMissing;

  static HBxResult Validate(const ZObRef<WNxPoint3>& point);
  static HBxResult Validate(const WNxPickedVertex& vertex);
  static HBxResult Validate(const WNxPickedEdge& edge);
  static HBxResult Validate(const WNxSketchOccGeom& point);
  static ZObRef<WNxPoint3> Make(const Target& target, const ZObRef<WNxPoint3>& point);
  static ZObRef<WNxPoint3> Make(const Target& target, const WNxPickedVertex& vertex);
  static ZObRef<WNxPoint3> Make(const Target& target, const WNxPickedEdge& edge);
  static ZObRef<WNxPoint3> Make(const Target& target, const WNxSketchOccGeom& point);
  static HBxResult Validate(const JTxWorkGeomUtil::MeshPick& vertex);
  static ZObRef<WNxPoint3> Make(const Target& target, const JTxWorkGeomUtil::MeshPick& vertex);
};

struct JTxLineRole {
  using Geometry = WNxLine3;
  using Target = JTxWorkGeomUtil::AxisTarget;
  static constexpr HBxResultCode kMissing = kLineInputMissing;
  static constexpr std::optional<HBxResultCode> kUnresolved = kLineInputMissing;

  static HBxResult Validate(const ZObRef<WNxLine3>& line);
  static HBxResult Validate(const WNxPickedEdge& edge);
  static HBxResult Validate(const WNxSketchOccGeom& line);
  static ZObRef<WNxLine3> Make(const Target& target, const ZObRef<WNxLine3>& line);
  static ZObRef<WNxLine3> Make(const Target& target, const WNxPickedEdge& edge);
  static ZObRef<WNxLine3> Make(const Target& target, const WNxSketchOccGeom& line);
  static HBxResult Validate(const JTxWorkGeomUtil::MeshPick& edge);
  static ZObRef<WNxLine3> Make(const Target& target, const JTxWorkGeomUtil::MeshPick& edge);
};

struct JTxCurveRole {
  using Geometry = WNxCurve3;
  using Target = JTxWorkGeomUtil::Target<WNxCurve3>;
  static constexpr HBxResultCode kMissing = kCurveInputMissing;
  static constexpr std::optional<HBxResultCode> kUnresolved = kCurveInputMissing;

  static HBxResult Validate(const ZObRef<WNxCurve3>& curve);
  static HBxResult Validate(const WNxPickedEdge& edge);
  static HBxResult Validate(const WNxSketchOccGeom& curve);
  static ZObRef<WNxCurve3> Make(const Target&, const ZObRef<WNxCurve3>& curve) { return curve; }
  static ZObRef<WNxCurve3> Make(const Target& target, const WNxPickedEdge& edge);
  static ZObRef<WNxCurve3> Make(const Target& target, const WNxSketchOccGeom& curve);
};

struct JTxPlaneRole {
  using Geometry = WNxPlane;
  using Target = JTxWorkGeomUtil::PlaneTarget;
  static constexpr HBxResultCode kMissing = kPlaneInputMissing;
  static constexpr std::optional<HBxResultCode> kUnresolved = kPlaneInputMissing;

  static HBxResult Validate(const ZObRef<WNxPlane>& plane);
  static HBxResult Validate(const WNxPickedFace& face);
  static HBxResult Validate(const ZObRef<WNxPlanarSketch>& sketch);
  static ZObRef<WNxPlane> Make(const Target&, const ZObRef<WNxPlane>& plane) { return plane; }
  static ZObRef<WNxPlane> Make(const Target& target, const WNxPickedFace& face);
  static ZObRef<WNxPlane> Make(const Target& target, const ZObRef<WNxPlanarSketch>& sketch);
  static HBxResult Validate(const JTxWorkGeomUtil::MeshPick& face);
  static ZObRef<WNxPlane> Make(const Target& target, const JTxWorkGeomUtil::MeshPick& face);
};

/// A face of any shape, or a work plane.
struct JTxSurfaceRole {
  using Geometry = WNxSurface;
  using Target = JTxWorkGeomUtil::Target<WNxSurface>;
  static constexpr HBxResultCode kMissing = kPlaneInputMissing;
  static constexpr std::optional<HBxResultCode> kUnresolved = std::nullopt;

  static HBxResult Validate(const ZObRef<WNxPlane>& plane) { return JTxPlaneRole::Validate(plane); }
  static HBxResult Validate(const WNxPickedFace& face);
  static ZObRef<WNxSurface> Make(const Target&, const ZObRef<WNxPlane>& plane) { return plane; }
  static ZObRef<WNxSurface> Make(const Target& target, const WNxPickedFace& face);
};

/// A face whose shape passes `kCheck`.
template <HBxResult (*kCheck)(const OQxFACE&)>
struct JTxFaceRole : JTxSurfaceRole {
  static HBxResult Validate(const WNxPickedFace& face) {
    HBX_TRY(JTxSurfaceRole::Validate(face));
    return kCheck(face.entity);
  }
};

namespace JTxFaceShape {
HBxResult Revolved(const OQxFACE& face);
HBxResult Toroidal(const OQxFACE& face);
HBxResult Spherical(const OQxFACE& face);
HBxResult Curved(const OQxFACE& face);
HBxResult CurvedAndAnalytic(const OQxFACE& face);
}  // namespace JTxFaceShape

/// Whether an entity is one of that body, and the body one of the part's.
HBxResult JTxIdentify(const ZObRef<WNxComponent>& part, const ZObRef<WNxBody>& body, const OQxENTITY& entity);

/// One defining input of a request, in the form that it was last given in.
template <class Role, class... Forms>
class JTxInput {
 public:
  using Geometry = Role::Geometry;

  /// Work geometry, geometry of a sketch, or a planar sketch.
  template <class T>
  void Set(const ZObRef<T>& object) {
    if constexpr (std::is_base_of_v<WNxGeometry2, T>) {
      Set(WNxSketchOccGeom(object));
    } else {
      using Form = std::conditional_t<std::is_base_of_v<WNxCurve3, T> && !kAccepts<ZObRef<T>>, WNxCurve3, T>;
      m_form.emplace(std::in_place_type<ZObRef<Form>>, object);
    }
  }
  void Set(const WNxSketchOccGeom& geometry) { m_form.emplace(std::in_place_type<WNxSketchOccGeom>, geometry); }
  /// A face, an edge or a vertex. For a point, an edge stands for its middle.
  template <class Entity>
  void Set(const ZObRef<WNxBody>& body, const Entity& entity) {
    m_form.emplace(std::in_place_type<WNxPicked<Entity>>, body, entity);
  }

  /// Facets of a mesh body, where they were picked, and the value to fit them with.
  void Set(const ZObRef<WNxMeshBody>& body, std::vector<uint32_t> facets, const OgmPoint3d& point, double value) {
    m_form.emplace(std::in_place_type<JTxWorkGeomUtil::MeshPick>, body, std::move(facets), point, value);
  }

  /// Null unless the input has that form.
  template <class Form>
  const Form* As() const {
    return m_form ? std::get_if<Form>(&*m_form) : nullptr;
  }

  HBxResult Validate() const {
    return m_form ? std::visit([](const auto& form) { return Role::Validate(form); }, *m_form)
                  : HBxError(Role::kMissing);
  }

  /// Gives the geometry, which is null for an input that is not of the target's component. Fails for an entity that is
  /// not of its body.
  HBxResult Make(const Role::Target& target, ZObRef<Geometry>& geometry) const {
    return std::visit(
        [&]<class Form>(const Form& form) -> HBxResult {
          if constexpr (requires { form.entity; }) HBX_TRY(JTxIdentify(target.component, form.body, form.entity));
          if (NodeOf(form)->GetOwner() == target.component) geometry = Role::Make(target, form);
          return {};
        },
        *m_form);
  }

  /// The same as intermediate geometry, of which a missing one is an error.
  HBxResult Resolve(const ZObRef<WNxComponent>& part, ZObRef<Geometry>& geometry, HBxResultCode failure) const {
    HBX_TRY(Make({part}, geometry));
    return geometry ? HBxResult() : HBxError(Role::kUnresolved.value_or(failure));
  }

 private:
  template <class Form>
  static constexpr bool kAccepts = (std::is_same_v<Form, Forms> || ...);

  template <class Form>
  static ZObRef<WNxNode> NodeOf(const Form& form) {
    if constexpr (requires { form.body; }) {
      return form.body;
    } else if constexpr (std::is_same_v<Form, WNxSketchOccGeom>) {
      return form.GetGeometry();
    } else {
      return form;
    }
  }

  std::optional<std::variant<Forms...>> m_form;
};

using JTxPointInput = JTxInput<JTxPointRole, ZObRef<WNxPoint3>, WNxPickedVertex, WNxPickedEdge, WNxSketchOccGeom>;
using JTxLineInput = JTxInput<JTxLineRole, ZObRef<WNxLine3>, WNxPickedEdge, WNxSketchOccGeom>;
using JTxCurveInput = JTxInput<JTxCurveRole, WNxPickedEdge, WNxSketchOccGeom, ZObRef<WNxCurve3>>;
using JTxPlaneInput = JTxInput<JTxPlaneRole, ZObRef<WNxPlane>, WNxPickedFace, ZObRef<WNxPlanarSketch>>;
using JTxPlaneOrFaceInput = JTxInput<JTxPlaneRole, ZObRef<WNxPlane>, WNxPickedFace>;
template <HBxResult (*kCheck)(const OQxFACE&)>
using JTxFaceInput = JTxInput<JTxFaceRole<kCheck>, WNxPickedFace>;

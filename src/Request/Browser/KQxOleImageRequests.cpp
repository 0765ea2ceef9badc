#include "src/Request/Browser/KQxOleImageRequests.h"

#include <algorithm>

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxOleImages.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Utility/HBxUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"

namespace {

constexpr std::u16string_view kInsert = u"InsertOleImage";
constexpr std::u16string_view kMove = u"MoveOleImage";
constexpr std::u16string_view kResize = u"ResizeOleImage";
constexpr std::u16string_view kChromaKey = u"ChangeOleImageChromaKey";
constexpr std::u16string_view kTransparency = u"ChangeOleImageTransparency";
constexpr std::u16string_view kPriority = u"ChangeOleImagePriority";
constexpr std::u16string_view kVisibility = u"ChangeOleImageVisibility";

const ZPxRequestRegistration<KQxInsertOleImageRequest> insertRegistration{kInsert};
const ZPxRequestRegistration<KQxMoveOleImageRequest> moveRegistration{kMove};
const ZPxRequestRegistration<KQxResizeOleImageRequest> resizeRegistration{kResize};
const ZPxRequestRegistration<KQxChangeOleImageChromaKeyRequest> chromaKeyRegistration{kChromaKey};
const ZPxRequestRegistration<KQxChangeOleImageTransparencyRequest> transparencyRegistration{kTransparency};
const ZPxRequestRegistration<KQxChangeOleImagePriorityRequest> priorityRegistration{kPriority};
const ZPxRequestRegistration<KQxChangeOleImageVisibilityRequest> visibilityRegistration{kVisibility};

using Classification = ZPxChangeRequest::Classification;

/// An object that is read as null leaves the request's own as it was.
template <class T>
auto KeepUnlessNull(std::u16string_view key, ZObRef<T>& field) {
  return [key, &field](const std::u16string& line) {
    ZObRef<T> read;
    HBX_TRY(QHxUtil::GetTranscriptMgr().Get(line, key, read));
    if (read) field = read;
    return HBxResult();
  };
}

void MoveBy(GJxImageNode& node, const OgmPoint3d& displacement) {
  node.SetMatrix(node.Matrix() * OgmMatrix3d::translation(displacement.asVector()));
  node.Invalidate(false, GJxSceneNode::kTransformChanged);
}

// The provider keeps its pixels as read and applies its transparency as it is drawn, so only the node is told.
void FinishTransparencyChange(KQxOleImageNode& node) {
  node.SetBaseFlag(GJxImageNode::kTransparencyChanged);
  node.Invalidate(false, GJxSceneNode::kAttributesChanged);
}

}  // namespace

KQxInsertOleImageRequest::KQxInsertOleImageRequest(ZObRef<GJxGroupNode> parent, ZObRef<ZPxOleClientItem> item,
                                                   const OgmPoint3d& position, double width, double height,
                                                   uint32_t transparentColor, int32_t transparencyMode,
                                                   uint32_t flags)
    : ZPxChangeRequest(kInsertOleImageIdentity, Classification::kNonShapeEdit),
      m_parent(std::move(parent)),
      m_item(std::move(item)),
      m_position(position),
      m_width(width),
      m_height(height),
      m_transparentColor(transparentColor),
      m_transparencyMode(transparencyMode),
      m_flags(flags) {}

// A group or item that a replay could not find again leaves nothing to place.
HBxResult KQxInsertOleImageRequest::ValidateInputs(ZPxSceneDoc*) {
  return m_parent && m_item && !m_item->IsItemDeleted() ? HBxResult() : HBxError(kNoImageToInsert);
}

HBxResult KQxInsertOleImageRequest::_Execute(ZPxSceneDoc*) {
  // A document of this application is shown by its own means, not as a picture.
  if (HBxUtil::IsKestraleFile(m_item->GetDisplayName(true))) return {};

  m_node = KQxOleImageNode::Create(m_parent);
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  transcript.RegisterRef(transcript.GetNextRefRequestId(), 1, m_node);

  m_node->SetTransparencyMode(static_cast<uint32_t>(m_transparencyMode));
  m_node->SetTransparencyMaskColor(m_transparentColor);
  m_node->SetCntrItem(m_item);
  m_node->SetWidth(m_width);
  m_node->SetHeight(m_height);
  m_node->SetMatrix(OgmMatrix3d::translation(m_position.asVector()));

  int32_t highest = 0;
  for (const auto& image : m_parent->GetChildrenOfKind<GJxImageNode>()) highest = std::max(highest, image->GetPriority());
  m_node->SetPriority(highest + 1);
  if (m_flags & kBehind) m_node->SetBaseFlag(GJxImageNode::kBehind);
  return {};
}

HBxResult KQxInsertOleImageRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kInsert)
      .Put(u"ParentNode", m_parent)
      .Put(u"ItemId", static_cast<int32_t>(m_item->GetItemNumber()))
      .Put(u"Position", m_position)
      .Put(u"Width", m_width)
      .Put(u"Height", m_height)
      .Put(u"TransparentColor", m_transparentColor)
      .Put(u"TransparencyMode", m_transparencyMode)
      .Write();
}

HBxResult KQxInsertOleImageRequest::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  int32_t number = -1;
  HBX_TRY(ZPxRecordReader(line).With(KeepUnlessNull(u"ParentNode", m_parent)).Get(u"ItemId", number).Result());
  m_item = number < 0 ? nullptr : doc->GetCntrItem(static_cast<uint32_t>(number));
  HBX_TRY(ZPxRecordReader(line).Get(u"Position", m_position).Get(u"Width", m_width).Get(u"Height", m_height).Result());
  return ReadTransparency(line);
}

// Older releases wrote two flags in place of a colour and a mode.
HBxResult KQxInsertOleImageRequest::ReadTransparency(const std::u16string& line) {
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  if (!transcript.ArgumentExists(line, u"Transparent")) {
    return ZPxRecordReader(line)
        .Get(u"TransparentColor", m_transparentColor)
        .Get(u"TransparencyMode", m_transparencyMode)
        .Result();
  }
  bool transparent = false, alpha = false;
  if (transcript.Get(line, u"Transparent", transparent).IsOk() && transparent) m_transparencyMode = GJxImageNode::kUseMask;
  const HBxResult read = transcript.Get(line, u"AlphaTransparent", alpha);
  if (read.IsOk() && alpha) m_transparencyMode = GJxImageNode::kAlpha;
  return read;
}

KQxMoveOleImageRequest::KQxMoveOleImageRequest(ZObRef<KQxOleImageNode> node, const OgmPoint3d& displacement)
    : ZPxChangeRequest(kMoveOleImageIdentity, Classification::kNonShapeEdit),
      m_node(std::move(node)),
      m_position(displacement) {}

HBxResult KQxMoveOleImageRequest::_Execute(ZPxSceneDoc*) {
  if (m_node) MoveBy(*m_node, m_position);
  return {};
}

HBxResult KQxMoveOleImageRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kMove).Put(u"ImageNode", m_node).Put(u"Position", m_position).Write();
}

HBxResult KQxMoveOleImageRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).With(KeepUnlessNull(u"ImageNode", m_node)).Get(u"Position", m_position).Result();
}

KQxResizeOleImageRequest::KQxResizeOleImageRequest(ZObRef<KQxOleImageNode> node, const OgmPoint3d& displacement,
                                                   double width, double height)
    : ZPxChangeRequest(kResizeOleImageIdentity, Classification::kNonShapeEdit),
      m_node(std::move(node)),
      m_position(displacement),
      m_width(width),
      m_height(height) {}

HBxResult KQxResizeOleImageRequest::_Execute(ZPxSceneDoc*) {
  if (!m_node) return {};
  m_node->SetWidth(m_width);
  m_node->SetHeight(m_height);
  MoveBy(*m_node, m_position);
  return {};
}

HBxResult KQxResizeOleImageRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kResize)
      .Put(u"ImageNode", m_node)
      .Put(u"Position", m_position)
      .Put(u"Width", m_width)
      .Put(u"Height", m_height)
      .Write();
}

HBxResult KQxResizeOleImageRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line)
      .With(KeepUnlessNull(u"ImageNode", m_node))
      .Get(u"Position", m_position)
      .Get(u"Width", m_width)
      .Get(u"Height", m_height)
      .Result();
}

KQxChangeOleImageChromaKeyRequest::KQxChangeOleImageChromaKeyRequest(ZObRef<KQxOleImageNode> node, uint32_t color)
    : ZPxChangeRequest(kChangeOleImageChromaKeyIdentity, Classification::kNonShapeEdit),
      m_node(std::move(node)),
      m_color(color) {}

HBxResult KQxChangeOleImageChromaKeyRequest::_Execute(ZPxSceneDoc*) {
  HWxImageProvider* const provider = m_node ? m_node->GetImageProvider() : nullptr;
  if (!provider) return {};
  if (m_node->GetTransparencyMode() == GJxImageNode::kUseMask && m_node->GetTransparencyMaskColor() == m_color) return {};
  m_node->SetTransparencyMaskColor(m_color);
  m_node->SetTransparencyMode(GJxImageNode::kUseMask);
  if (dynamic_cast<ZPxRefdFileImageProvider*>(provider)) {
    provider->SetTransparencyMaskColor(m_color);
    provider->SetUseTransparencyMask(true);
    provider->SetAlphaTransparency(false);
  } else if (dynamic_cast<ZPxOleImageProvider*>(provider)) {
    provider->SetTransparencyMaskColor(m_color);
    provider->SetUseTransparencyMask(true);
  }
  FinishTransparencyChange(*m_node);
  return {};
}

HBxResult KQxChangeOleImageChromaKeyRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kChromaKey).Put(u"ImageNode", m_node).Put(u"ColorRef", m_color).Write();
}

HBxResult KQxChangeOleImageChromaKeyRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).With(KeepUnlessNull(u"ImageNode", m_node)).Get(u"ColorRef", m_color).Result();
}

KQxChangeOleImageTransparencyRequest::KQxChangeOleImageTransparencyRequest(ZObRef<KQxOleImageNode> node, EType type)
    : ZPxChangeRequest(kChangeOleImageTransparencyIdentity, Classification::kNonShapeEdit),
      m_node(std::move(node)),
      m_type(type) {}

HBxResult KQxChangeOleImageTransparencyRequest::_Execute(ZPxSceneDoc*) {
  HWxImageProvider* const provider = m_node ? m_node->GetImageProvider() : nullptr;
  if (!provider) return {};
  if (dynamic_cast<ZPxRefdFileImageProvider*>(provider)) {
    const EType type = m_type == kUseMask || m_type == kAlpha ? m_type : kOpaque;
    provider->SetUseTransparencyMask(type == kUseMask);
    provider->SetAlphaTransparency(type == kAlpha);
    m_node->SetTransparencyMode(type);
  } else if (dynamic_cast<ZPxOleImageProvider*>(provider)) {
    provider->SetUseTransparencyMask(m_type == kUseMask);
    m_node->SetTransparencyMode(m_type == kUseMask ? kUseMask : kOpaque);
  }
  FinishTransparencyChange(*m_node);
  return {};
}

HBxResult KQxChangeOleImageTransparencyRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kTransparency).Put(u"ImageNode", m_node).Put(u"ETransparent", m_type).Write();
}

HBxResult KQxChangeOleImageTransparencyRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).With(KeepUnlessNull(u"ImageNode", m_node)).Get(u"ETransparent", m_type).Result();
}

KQxChangeOleImagePriorityRequest::KQxChangeOleImagePriorityRequest(ZObRef<GJxGroupNode> parent,
                                                                   ZObRef<KQxOleImageNode> selected,
                                                                   ZObRef<KQxOleImageNode> switched,
                                                                   int32_t selectedPriority, int32_t switchPriority)
    : ZPxChangeRequest(kChangeOleImagePriorityIdentity, Classification::kNonShapeEdit),
      m_parent(std::move(parent)),
      m_selected(std::move(selected)),
      m_switch(std::move(switched)),
      m_selectedPriority(selectedPriority),
      m_switchPriority(switchPriority) {}

HBxResult KQxChangeOleImagePriorityRequest::_Execute(ZPxSceneDoc*) {
  if (!m_selected) return {};
  if (!m_switch) {
    if (m_selectedPriority < m_switchPriority) {
      m_selected->SetBaseFlag(GJxImageNode::kBehind);
    } else {
      m_selected->UnsetBaseFlag(GJxImageNode::kBehind);
    }
    return {};
  }
  m_selected->SetPriority(m_selectedPriority);
  m_switch->SetPriority(m_switchPriority);
  if (m_switch->IsBaseFlagOn(GJxImageNode::kBehind)) {
    m_selected->SetBaseFlag(GJxImageNode::kBehind);
  } else {
    m_selected->UnsetBaseFlag(GJxImageNode::kBehind);
  }
  if (m_parent) ExchangePlaces();
  return {};
}

void KQxChangeOleImagePriorityRequest::ExchangePlaces() const {
  ZObRefVect<GJxSceneNode> children = m_parent->GetChildren();
  const auto selected = std::ranges::find(children, ZObRef<GJxSceneNode>(m_selected));
  const auto switched = std::ranges::find(children, ZObRef<GJxSceneNode>(m_switch));
  if (selected != children.end() && switched != children.end()) std::iter_swap(selected, switched);
  m_parent->RemoveAllChildren();
  for (const auto& child : children) m_parent->AddChild(child);
}

HBxResult KQxChangeOleImagePriorityRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kPriority)
      .Put(u"ParentNode", m_parent)
      .Put(u"SelNode", m_selected)
      .Put(u"SwitchNode", m_switch)
      .Put(u"SelPriority", m_selectedPriority)
      .Put(u"SwitchPriority", m_switchPriority)
      .Write();
}

HBxResult KQxChangeOleImagePriorityRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  ZPxRecordReader record(line);
  if (record.Has(u"ParentNode")) record.With(KeepUnlessNull(u"ParentNode", m_parent));
  return record.With(KeepUnlessNull(u"SelNode", m_selected))
      .With(KeepUnlessNull(u"SwitchNode", m_switch))
      .Get(u"SelPriority", m_selectedPriority)
      .Get(u"SwitchPriority", m_switchPriority)
      .Result();
}

KQxChangeOleImageVisibilityRequest::KQxChangeOleImageVisibilityRequest(ZObRef<KQxOleImageNode> node)
    : ZPxChangeRequest(kChangeOleImageVisibilityIdentity, Classification::kNonShapeEdit), m_node(std::move(node)) {}

HBxResult KQxChangeOleImageVisibilityRequest::_Execute(ZPxSceneDoc*) {
  if (!m_node) return {};
  GJxAttributeStack& stack = m_node->EnsureAttributeStack();
  auto visibility = stack.Find<GJxSceneVisibilityAttr>();
  if (!visibility) {
    visibility = ZObNew<GJxSceneVisibilityAttr>(m_node->Segment(), true);
    stack.Push(visibility);
  }
  visibility->SetVisibility(!visibility->IsVisible());
  m_node->Invalidate(false, GJxSceneNode::kAttributesChanged);
  return {};
}

HBxResult KQxChangeOleImageVisibilityRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kVisibility).Put(u"ImageNode", m_node).Write();
}

HBxResult KQxChangeOleImageVisibilityRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).With(KeepUnlessNull(u"ImageNode", m_node)).Result();
}

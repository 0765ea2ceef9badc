/*
 * Copies, loads and edits formatted texts together with the owned lists that their tokens index
 * into. Adding an entry answers its place in its list, which a token can then carry, so entries
 * must keep their order while a value refers to them. Changing the value puts the evaluated text
 * out of date but leaves the lists alone; ClearEmbeddedItems is a separate call.
 */
#include "host/Kernel/Text/WNxString.h"

#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDefine.h"
#include "host/Foundation/Styles/ZPxStyle.h"
#include "host/Kernel/Sketch/WNxSketch.h"
#include "host/Kernel/Text/WNxEmbeddedParameter.h"
#include "host/Text/QTVxParser.h"

ZOB_DEFINE(WNxBaseString);
ZOB_DEFINE(WNxString, .revision = 1);

namespace {

template <class T>
int32_t Append(ZObVector<ZObOwnedRef<T>>& list, const ZObRef<T>& entry) {
  list.push_back(entry);
  return static_cast<int32_t>(list.size() - 1);
}

// Deletes the objects first, while the list can still reach them, and only then drops the
// references.
template <class T>
void DeleteEntries(ZObVector<ZObOwnedRef<T>>& list) {
  for (const auto& entry : list) ZOb::Delete(entry);
  list.clear();
}

}  // namespace

void WNxBaseString::AssignPlacement(const WNxBaseString& source) {
  m_id = source.m_id;
  m_position = source.m_position;
  m_rotation = source.m_rotation;
  m_refPointType = source.m_refPointType;
  m_lineSpacingType = source.m_lineSpacingType;
  m_lineSpacingValue = source.m_lineSpacingValue;
  m_color = source.m_color;
  m_colorByLayer = source.m_colorByLayer;
  m_backgroundColor = source.m_backgroundColor;
  m_useBackgroundColor = source.m_useBackgroundColor;
  m_boxType = source.m_boxType;
  m_boxGap = source.m_boxGap;
}

void WNxString::Assign(const WNxString& source) {
  // Without this a self-assignment would delete the very entries that the loops below copy.
  if (&source == this) return;
  AssignPlacement(source);
  m_value = source.m_value;
  m_paraValue = source.m_paraValue;
  m_paraValid = source.m_paraValid;
  m_font = source.m_font;
  m_tab = source.m_tab;
  m_horizontalJust = source.m_horizontalJust;
  m_verticalJust = source.m_verticalJust;
  m_textType = source.m_textType;
  m_fitText = source.m_fitText;
  m_curvature = source.m_curvature;
  m_boxLL = source.m_boxLL;
  m_boxUR = source.m_boxUR;
  m_textBoxGeom = source.m_textBoxGeom;
  m_style = source.m_style;
  m_layer = source.m_layer;

  DeleteEntries(m_parameters);
  for (const auto& parameter : source.m_parameters) {
    // The copy is a new object in this string's own segment. A null entry is copied as null: were
    // it skipped, the entry at place 2 would move to 1 and its token would miss it.
    const auto copy = parameter
                          ? ZObNew<WNxEmbeddedParameter>(Segment(), parameter->GetParameter(), parameter->GetFormat())
                          : nullptr;
    if (copy) copy->CopyCachedValues(*parameter);
    m_parameters.push_back(copy);
  }
  DeleteEntries(m_links);
  for (const auto& link : source.m_links) {
    m_links.push_back(link ? ZObNew<WNxHyperlinkParameter>(Segment(), link->GetInfo()) : nullptr);
  }
}

// The order of the reads is the stored layout of revision 0 and must stay. Box corners and frame
// flag are not read, so they remain as constructed.
void WNxString::LoadMigrate(ZObStream& stream, uint32_t) {
  stream.Read(m_value);
  stream.Read(m_paraValue);
  stream.Read(m_paraValid);
  stream.Read(m_font);
  stream.Read(m_tab);
  stream.Read(m_horizontalJust);
  stream.Read(m_verticalJust);
  stream.Read(m_textType);
  stream.Read(m_fitText);
  stream.Read(m_curvature);
  stream.Read(m_sketch);
  stream.Read(m_style);
  stream.Read(m_layer);
  stream.Read(m_parameters);
  stream.Read(m_links);
  stream.Read(m_textParameters);
}

bool WNxString::IsSingleLineText() const {
  return QTVxParser::SplitLines(m_value.Get(), QTVxParser::Breaks::kAll).size() == 1;
}

void WNxString::SetFormattedValue(std::u16string value) {
  m_value = std::move(value);
  // The old evaluated text stays in m_paraValue, but GetCurrentValue answers the new value until
  // the flag is set again.
  m_paraValid = false;
}

void WNxString::SetUnknownValue(std::u16string_view value) {
  // A pair becomes one line feed; a carriage return on its own stays.
  SetFormattedValue(HBxString::ReplaceAll(value, u"\r\n", u"\n"));
}

int32_t WNxString::AddParameter(const ZObRef<WNxScalar>& parameter, const WNxNumberFormat& format) {
  return Append(m_parameters, ZObNew<WNxEmbeddedParameter>(Segment(), parameter, format));
}

int32_t WNxString::AddHyperlinkParameter(std::u16string visibleName, std::u16string destination, uint32_t type) {
  const WNxHyperlinkInfo info{std::move(visibleName), std::move(destination), type};
  return Append(m_links, ZObNew<WNxHyperlinkParameter>(Segment(), info));
}

int32_t WNxString::AddTextParameter(const ZObRef<WNxState>& parameter) { return Append(m_textParameters, parameter); }

void WNxString::SetTextParaList(const ZObRefVect<WNxState>& parameters) {
  // An entry in both lists must live on, since the new list refers to the same object. With old A,
  // B and new B, C only A is deleted.
  for (const ZObRef<WNxState>& old : GetTextParameters()) {
    if (std::ranges::find(parameters, old) == parameters.end()) ZOb::Delete(old);
  }
  m_textParameters = std::vector<ZObOwnedRef<WNxState>>(parameters.begin(), parameters.end());
}

void WNxString::ClearEmbeddedItems() {
  DeleteEntries(m_parameters);
  DeleteEntries(m_links);
  DeleteEntries(m_textParameters);
}

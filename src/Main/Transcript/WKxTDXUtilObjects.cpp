/*
 * Exchanges layer styles, dimension styles, arrowhead templates and occurrence paths as names or
 * lists of numbers, and turns these back into objects when reading. The styles share one template,
 * which looks the name up in a collection of the exchange's document. Arrowheads come from a
 * standard service instead, where an unknown name is an error, while an unknown style name reads
 * as null.
 */
#include "host/Drawing/Styles/XLxDimensionStyle.h"
#include "host/Drawing/Styles/XLxStandardUtil.h"
#include "host/Foundation/Styles/NZxLayerStyle.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Main/Transcript/WKxTDXUtil.h"

namespace {

template <class Style>
HBxResult ExchangeStyleByName(KQxTranscriptDataExchange& exchange, std::u16string_view key, ZObRef<Style>& style,
                              std::string_view collection, bool required) {
  // A null style is written as an empty name, which the reader below maps back to null without a
  // lookup.
  std::u16string name = exchange.IsWriting() && style ? style->GetStyleName() : u"";
  exchange.Exchange(key, name, required);
  if (!WKxTDXUtil::HasRead(exchange)) return exchange.Result();
  const auto* const styles = name.empty() ? nullptr : GetDocInterface<OZxStyles>(exchange.Document());
  const auto found = styles ? styles->GetCollection(collection)->GetStyleByName(name, ZPxStyleFilter::kAll) : nullptr;
  // An object of another class under the same name also ends as null here, without an error.
  style = ZObRef<Style>::DynamicCast(found);
  return exchange.Result();
}

}  // namespace

HBxResult KQxTranscriptUtil::Transcript(KQxTranscriptDataExchange& exchange, Key key, ZObRef<NZxLayerStyle>& layer,
                                        bool required) {
  return ExchangeStyleByName(exchange, key, layer, NZxLayerStyle::GetInternalStylesCollectionNameStatic(), required);
}

HBxResult KQxTranscriptUtil::PutLayerStyle(Line& line, Key key, ZObRef<NZxLayerStyle> layer) {
  HBxResult result;
  // The document is taken from the layer, since the caller passes none. The last argument makes
  // the exchange write.
  KQxTranscriptDataExchange exchange(line, result, ZPxSceneDoc::Of(layer), true);
  return Transcript(exchange, key, layer);
}

HBxResult KQxTranscriptUtil::GetLayerStyle(Line line, Key key, ZObRef<NZxLayerStyle>& layer, ZPxSceneDoc* doc) {
  HBxResult result;
  KQxTranscriptDataExchange exchange(line, result, doc, false);
  return Transcript(exchange, key, layer);
}

namespace WKxTDXUtil {

HBxResult Transcript(Exchange& exchange, Key key, ZObRef<XLxDimensionStyle>& style, bool required) {
  return ExchangeStyleByName(exchange, key, style, NZxStylesManager::c_DimensionCollection, required);
}

HBxResult TranscriptArrowHeadService(Exchange& exchange, Key key, ZObRef<WNxTemplate>& arrowhead, bool required,
                                     eTranscriptRequestVersion version) {
  if (exchange.IsWriting() && !arrowhead) return exchange.Result();
  std::u16string name = exchange.IsWriting() ? arrowhead->GetName() : u"";
  // An optional name that is absent ends the call here, so the arrowhead keeps its value and no
  // empty name is looked up.
  if (!exchange.Exchange(key, name, required) || !HasRead(exchange)) return exchange.Result();
  // In a request of the original version, Dot is looked up as Large Dot. With the current version,
  // Dot stays Dot.
  if (version == kOriginalVersion && name == u"Dot") name = u"Large Dot";
  arrowhead = XLxStandardUtil::GetServiceTemplate(name);
  if (!arrowhead) exchange.Result() = HBxError(kNamedObjectNotFound, key);
  return exchange.Result();
}

HBxResult Transcript(Exchange& exchange, Key key, WNxOccurrencePath& path, const ZObRef<WNxComponent>& component) {
  if (exchange.Result().Failed() || IsAbsent(exchange, key)) return exchange.Result();
  if (exchange.IsWriting()) {
    // This is a copy because MakeRootRelativeTo changes the path it is called on, and writing must
    // not alter the caller's path.
    WNxOccurrencePath relative = path;
    relative.MakeRootRelativeTo(component);
    PJDxPassiveOccPath ids = relative.MakePassiveOccPath();
    exchange.Exchange(key, ids, !path.empty());
    return exchange.Result();
  }

  std::vector<uint32_t> ids;
  HBX_TRY(exchange.Result() = KQxTranscriptUtil::GetUint32List(exchange.Line(), key, ids));
  if (ids.empty()) return exchange.Result();
  const PJDxPassiveOccPath passive(ids.begin(), ids.end());
  // The numbers are first followed from the component, which is the form written above. If that
  // leads nowhere, they are followed from the document's own component and the result is made
  // relative, so both forms give the caller the same kind of path.
  WNxOccurrencePath read = passive.ActiveOccPath(component);
  if (read.empty() && exchange.Document()) {
    // A record may also have the whole path, from the document's own assembly down.
    read = passive.ActiveOccPath(exchange.Document()->GetComponent());
    read.MakeRootRelativeTo(component);
  }
  // The caller's path is assigned after this check, so numbers that lead nowhere leave it as it
  // was.
  if (read.empty()) return exchange.Result() = HBxError(kTranscriptFailed);
  path = std::move(read);
  return exchange.Result();
}

}  // namespace WKxTDXUtil

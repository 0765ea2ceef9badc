/*
 * Exchanges formatted strings with a record, both live ones and passive ones, whose links to
 * parameters, properties and hyperlinks are kept as plain records. A live string goes out as its
 * text, its settings and three counted lists; reading makes or fills a string through its setters
 * and adds the list entries in order. A passive string wraps such a live string and adds vectors
 * of records beside it. The exchange holds the shared result, which is why many helpers return
 * nothing and ask HasRead before they change their target. Several arguments are optional when
 * reading, so that older records still work.
 */
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/ZPxMessages.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Text/WNxPassiveString.h"
#include "host/Kernel/Text/WNxString.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Text/KQxTextParameter.h"
#include "src/Main/Transcript/WKxTDXUtil.h"

using namespace KQxTextParamEnums;

namespace WKxTDXUtil {
namespace {

// Joins the parts with an index that starts at zero: Note, Param and 0 give NoteParam0. These keys
// are the record format, so a changed suffix means that arguments in existing records are no
// longer found.
std::u16string ItemKey(Key key, Key suffix, size_t index) { return HBxFormat(u"{}{}{}", key, suffix, index); }

/// A setting of a string, through its getter and setter. One that is absent from the record gets its zero value.
template <class Getter, class Setter>
void Setting(Exchange& exchange, Key key, WNxString& string, Getter get, Setter set, bool required = true) {
  using Value = std::decay_t<std::invoke_result_t<Getter, WNxString&>>;
  // Reading starts from an empty value and not from the string's present setting. The setter is
  // called even if the argument was absent, so reading into an existing string overwrites what it
  // had.
  Value value = exchange.IsWriting() ? (string.*get)() : Value();
  if constexpr (std::is_same_v<Value, WNxColor>) {
    // This overload splits the colour into Red, Green, Blue and Alpha under the key. The returned
    // result can be dropped because the exchange keeps it, and HasRead checks it below.
    Transcript(exchange, key, value, required).Ignore();
  } else {
    exchange.Exchange(key, value, required);
  }
  if (HasRead(exchange)) (string.*set)(value);
}

// The text goes under the key itself and each setting under the key with a suffix, as in Note and
// NoteFont. The text has to stay at the plain key, because the reader of passive strings looks for
// that argument to tell two forms of record apart.
void ExchangeTextAndSettings(Exchange& exchange, Key key, WNxString& string) {
  using S = WNxString;
  std::u16string text = string.GetOriginalValue();
  // When reading, -1 is what the string gets as its font if the description in the record is
  // empty.
  int32_t font = exchange.IsWriting() ? string.GetFont() : -1;
  // Reading adds fonts to the document, and the string's own is to come first.
  if (exchange.IsWriting()) Transcript(exchange, key, text).Ignore();
  TranscriptFontId(exchange, SubKey(key, u"Font"), font).Ignore();
  if (HasRead(exchange) && !Transcript(exchange, key, text).Failed()) {
    // Font and text are set together once both have been read, so a failure in either leaves the
    // string with its former pair.
    string.SetFont(font);
    string.SetUnknownValue(text);
  }

  const auto setting = [&](Key suffix, auto get, auto set, bool required = true) {
    Setting(exchange, SubKey(key, suffix), string, get, set, required);
  };
  // True when writing and false when reading: a new record gets these arguments, while an older
  // one without them is still accepted and the settings become zero values.
  const bool addedLater = exchange.IsWriting();
  setting(u"TabSetting", &S::GetTab, &S::SetTab);
  setting(u"HorizJust", &S::GetHorizontalJust, &S::SetHorizontalJust);
  setting(u"VertJust", &S::GetVerticalJust, &S::SetVerticalJust);
  setting(u"Position", &S::GetPosition, &S::SetPosition);
  setting(u"Rotation", &S::GetRotation, &S::SetRotation);
  setting(u"Id", &S::GetId, &S::SetId);
  setting(u"RefPointType", &S::GetRefPointType, &S::SetRefPointType);
  setting(u"LineSpacingType", &S::GetLineSpacingType, &S::SetLineSpacingType);
  setting(u"LineSpacingValue", &S::GetLineSpacingValue, &S::SetLineSpacingValue);
  setting(u"Color", &S::GetColor, &S::SetColor);
  setting(u"ColorByLayer", &S::IsColorByLayer, &S::SetColorByLayer, addedLater);
  setting(u"BgColor", &S::GetBackgroundColor, &S::SetBackgroundColor, addedLater);
  setting(u"IsBgColorUsed", &S::UseBackgroundColor, &S::SetUseBackgroundColor, addedLater);
  setting(u"BoxType", &S::GetBoxType, &S::SetBoxType, addedLater);
}

/// The count, then `item(key, entry)` for each; when reading, the entry is null. An entry without a target is written
/// as a blank one and read as such, so that the tokens of the text keep their meaning.
template <class T>
void ExchangeEntries(Exchange& exchange, Key key, Key countSuffix, Key itemSuffix, bool required,
                     const ZObRefVect<T>& entries, auto&& item) {
  // Reading starts from 0, so a record that lacks an optional count gives no entries. A negative
  // count does the same, because the loop is not entered.
  auto count = static_cast<int32_t>(exchange.IsWriting() ? entries.size() : 0);
  exchange.Exchange(SubKey(key, countSuffix), count, required);
  // A failure ends the list: with a count of 3 and a failure in entry 1, entry 2 is not tried.
  for (int32_t i = 0; i < count && !exchange.Result().Failed(); ++i) {
    item(ItemKey(key, itemSuffix, i), exchange.IsWriting() ? entries[i] : nullptr);
  }
}

void TDX_WNxEmbeddedParameter(Exchange& exchange, Key key, const ZObRef<WNxEmbeddedParameter>& entry,
                              WNxString& string) {
  ZObRefBase parameter = entry ? entry->GetParameter() : nullptr;
  WNxNumberFormat format = entry ? entry->GetFormat() : WNxNumberFormat();
  exchange.Exchange(key, parameter);
  exchange.Exchange(SubKey(key, u"Precision"), format.precision);
  exchange.Exchange(SubKey(key, u"Comma"), format.comma);
  exchange.Exchange(SubKey(key, u"LeadingZero"), format.leadingZero);
  exchange.Exchange(SubKey(key, u"TrailingZero"), format.trailingZero);
  // An object that is no WNxScalar becomes null in the cast but is still added. Leaving it out
  // would shift the entries after it, and tokens in the text would then point at the wrong ones.
  if (HasRead(exchange)) string.AddParameter(ZObRef<WNxScalar>::DynamicCast(parameter), format);
}

void TDX_WNxHyperlinkParameter(Exchange& exchange, Key key, const ZObRef<WNxHyperlinkParameter>& entry,
                               WNxString& string) {
  // These texts go to the exchange without EscapeString, unlike the texts in ExchangeField. The
  // two treatments must not be mixed up, since the record would then be read differently from how
  // it was written.
  WNxHyperlinkInfo link = entry ? entry->GetInfo() : WNxHyperlinkInfo();
  exchange.Exchange(SubKey(key, u"VisibleName"), link.visibleName);
  exchange.Exchange(SubKey(key, u"DestinationString"), link.destination);
  exchange.Exchange(SubKey(key, u"Type"), link.type);
  if (HasRead(exchange)) string.AddHyperlinkParameter(link.visibleName, link.destination, link.type);
}

void ExchangeField(Exchange& exchange, Key key, WNxTextField& field) {
  // Arguments are required when writing and optional when reading, so a value that the record
  // lacks keeps what the caller put into the field beforehand.
  const bool required = exchange.IsWriting();
  exchange.Exchange(SubKey(key, u"_Category"), field.category, required);
  Transcript(exchange, SubKey(key, u"_PropSetName"), field.propSetName, required).Ignore();
  exchange.Exchange(SubKey(key, u"_DefId"), field.defId, required);
  exchange.Exchange(SubKey(key, u"_UniqueID"), field.uniqueId, required);
  Transcript(exchange, SubKey(key, u"_PrimaryStr"), field.primString, required).Ignore();
  Transcript(exchange, SubKey(key, u"_ValueStr"), field.cachedValue, required).Ignore();
  // Older records have the name of an external property set in the place of the value.
  if (field.category == kExternal && IsAbsent(exchange, SubKey(key, u"_PropSetName"))) {
    // The exchange empties cachedValue while it moves the name, so the name does not also pass for
    // a value. Category and value must have been read before this point.
    field.propSetName = std::exchange(field.cachedValue, {});
  }
  if (field.category != kGraphicImage) return;
  // The flag travels as a bool, so a linkFlag of 4 is written as true and comes back as 1. When
  // writing, the field is the caller's local copy, so the parameter itself does not change.
  bool linked = field.image.linkFlag != 0;
  exchange.Exchange(SubKey(key, u"_OriginPt"), field.image.origin, required);
  exchange.Exchange(SubKey(key, u"_LowerLeftPt"), field.image.lowerLeft, required);
  exchange.Exchange(SubKey(key, u"_UpperRightPt"), field.image.upperRight, required);
  exchange.Exchange(SubKey(key, u"_LinkFlag"), linked, required);
  field.image.linkFlag = linked;
}

/// An argument with the key itself stands for an entry that is no text parameter.
void TDX_KQxTextParameter(Exchange& exchange, Key key, const ZObRef<WNxState>& entry, WNxString& string) {
  // Null stands both for an empty entry and for a state of another class. Either is written as a
  // null object under the plain key, while a text parameter uses suffixed keys alone, and this
  // difference is what the reader goes by.
  const auto parameter = ZObRef<KQxTextParameter>::DynamicCast(entry);
  if (exchange.IsWriting()) {
    ZObRefBase nothing;
    WNxTextField field = parameter ? parameter->GetField() : WNxTextField();
    return parameter ? ExchangeField(exchange, key, field) : void(exchange.Exchange(key, nothing));
  }
  // Adding null keeps the numbering: if entry 1 of three is blank, the last one still has index 2.
  if (!IsAbsent(exchange, key)) return void(string.AddTextParameter(nullptr));
  // Its values are all optional, but a count must not call up fields of which the record has no trace.
  if (exchange.Line().find(key) == std::u16string::npos)
    return void(exchange.Result() = HBxError(kArgumentMissing, key));

  // Category and ids start at -1, so that arguments missing from the record do not turn into 0,
  // which might be a real category or id.
  WNxTextField field{.category = static_cast<ECategory>(-1), .defId = -1, .uniqueId = -1};
  ExchangeField(exchange, key, field);
  // The object is made after this check, so a failed read leaves no stray parameter in the
  // string's segment. It shares the segment and fragment of the string that will refer to it.
  if (!HasRead(exchange)) return;
  const auto made = ZObNew<KQxTextParameter>(string.Segment(), string.GetFragment(), field.category, field.propSetName,
                                             field.defId, field.primString, field.cachedValue);
  // The id and the image are no constructor arguments, so they are added before the string
  // receives the parameter.
  made->SetUniqueID(field.uniqueId);
  made->SetImage(field.image);
  string.AddTextParameter(made);
}

// The lists follow the text whose tokens refer to them. The count of embedded parameters is
// required, while the other two counts are optional when reading, so a record without them simply
// gives no such entries.
void ExchangeString(Exchange& exchange, Key key, WNxString& string) {
  const bool addedLater = exchange.IsWriting();
  ExchangeTextAndSettings(exchange, key, string);
  ExchangeEntries(exchange, key, u"NumParams", u"Param", true, string.GetParameters(),
                  [&](Key item, const auto& entry) { TDX_WNxEmbeddedParameter(exchange, item, entry, string); });
  ExchangeEntries(exchange, key, u"NumHyperlinkParams", u"HyperlinkParam", addedLater, string.GetHyperlinkParameters(),
                  [&](Key item, const auto& entry) { TDX_WNxHyperlinkParameter(exchange, item, entry, string); });
  ExchangeEntries(exchange, key, u"_NumTextParams", u"_TextParam", addedLater, string.GetTextParameters(),
                  [&](Key item, const auto& entry) { TDX_KQxTextParameter(exchange, item, entry, string); });
}

/// The name of the document, and after it that of any representation but the primary one.
std::u16string OpenString(const ZObRef<PJDxRep>& rep) {
  // A document Frame gives Frame for its primary representation and Frame<Section> for one named
  // Section. A null representation, or one without a document, gives an empty string, which
  // TDX_PJDxRep reads back as null.
  const ZPxSceneDoc* const doc = rep ? rep->SceneDoc() : nullptr;
  if (!doc) return {};
  return rep->IsPrimary() ? doc->GetName() : HBxFormat(u"{}<{}>", doc->GetName(), rep->Name());
}

// Builds the name of one representation after another and compares it, so the first match wins if
// names are shared. An empty string must be dealt with by the caller, because OpenString also
// gives it for a representation without a document.
ZObRef<PJDxRep> FindOpenRep(std::u16string_view openString) {
  for (const PJDxDocument* const document : PJDxDocument::GetAllDocuments()) {
    for (const auto& rep : document->Reps()) {
      if (OpenString(rep) == openString) return rep;
    }
  }
  return nullptr;
}

void TDX_PJDxRep(Exchange& exchange, Key key, ZObRef<PJDxRep>& rep) {
  std::u16string text = exchange.IsWriting() ? OpenString(rep) : u"";
  exchange.Exchange(key, text);
  // A name that matches no open representation gives null and no error, so users of the result
  // must allow for null.
  if (HasRead(exchange)) rep = text.empty() ? nullptr : FindOpenRep(text);
}

void TDX_WNxEmbeddedParameterInfo(Exchange& exchange, Key key, WNxEmbeddedParameterInfo& record) {
  const bool addedLater = exchange.IsWriting();
  // A record may name a live parameter under _Param, from which the passive data are then filled.
  // Writing skips this branch and describes the parameter by representation, index and either name
  // or node id.
  if (ZObRefBase parameter; !exchange.IsWriting() && exchange.Exchange(SubKey(key, u"_Param"), parameter, false)) {
    record.InitPassiveParamData(ZObRef<WNxScalar>::DynamicCast(parameter));
  } else {
    TDX_PJDxRep(exchange, SubKey(key, u"_ParamRep"), record.rep);
    exchange.Exchange(SubKey(key, u"_PartRepIdx"), record.partRepIndex);
    exchange.Exchange(SubKey(key, u"_UseParamName"), record.useName, addedLater);
    // The flag exchanged just above picks the argument, so it must come first: _ParamName if it is
    // set, otherwise _ParamNodeId. The other one is not written.
    record.useName ? exchange.Exchange(SubKey(key, u"_ParamName"), record.name, addedLater)
                   : exchange.Exchange(SubKey(key, u"_ParamNodeId"), record.nodeId);
  }
  exchange.Exchange(SubKey(key, u"_Prec"), record.format.precision);
  exchange.Exchange(SubKey(key, u"_UsingComma"), record.format.comma);
  exchange.Exchange(SubKey(key, u"_LeadZero"), record.format.leadingZero);
  exchange.Exchange(SubKey(key, u"_TrailZero"), record.format.trailingZero);
}

void TDX_WNxHyperlinkInfo(Exchange& exchange, Key key, WNxHyperlinkInfo& record) {
  exchange.Exchange(SubKey(key, u"_VisibleName"), record.visibleName);
  exchange.Exchange(SubKey(key, u"_DestinationString"), record.destination);
  exchange.Exchange(SubKey(key, u"_Type"), record.type);
}

void TDX_WNxLBOMTextPropertyInfo(Exchange& exchange, Key key, WNxLBOMTextPropertyInfo& cell) {
  const auto bom = ZObRef<XLxLocalBOM>::DynamicCast(cell.localBom);
  // A local BOM is recorded through the representation it refers to. Reading finds that
  // representation again and asks OZxDrawUtil for its BOM in the exchange's document.
  ZObRef<PJDxRep> rep = bom ? bom->RefdRep() : nullptr;
  TDX_PJDxRep(exchange, SubKey(key, u"_Rep"), rep);
  // If the interface is missing or the representation is not open, localBom stays as it is, no
  // error is set here, and the remaining values of the cell are still exchanged.
  if (const auto* const drawings = GetStaticInterface<OZxDrawUtil>(); drawings && rep && HasRead(exchange)) {
    cell.localBom = drawings->GetLocalBOM(exchange.Document(), rep);
  }
  exchange.Exchange(SubKey(key, u"RowCookie"), cell.rowCookie);
  exchange.Exchange(SubKey(key, u"PropertySet"), cell.propertySet);
  exchange.Exchange(SubKey(key, u"PropertyID"), cell.propertyId);
  exchange.Exchange(SubKey(key, u"MemberID"), cell.memberId);
}

void TDX_WNxTextPropertyInfo(Exchange& exchange, Key key, WNxTextPropertyInfo& record) {
  // Reading first tries _ObjectFlags as a 32-bit number and turns to _ObjectFlags64 if that yields
  // nothing. Writing gives _ObjectFlags64 alone.
  if (uint32_t flags = 0; !exchange.IsWriting() && exchange.Exchange(SubKey(key, u"_ObjectFlags"), flags, false)) {
    record.objectFlags = flags;
  } else {
    exchange.Exchange(SubKey(key, u"_ObjectFlags64"), record.objectFlags);
  }
  exchange.Exchange(SubKey(key, u"_Category"), record.category);
  exchange.Exchange(SubKey(key, u"_PropSetName"), record.propSetName);
  exchange.Exchange(SubKey(key, u"_DefId"), record.defId);
  exchange.Exchange(SubKey(key, u"_PrimString"), record.primString);
  exchange.Exchange(SubKey(key, u"_UniqueId"), record.uniqueId);
  exchange.Exchange(SubKey(key, u"_ValString"), record.cachedValue);
  exchange.Exchange(SubKey(key, u"_PathOverride"), record.pathOverride);
  // The category decides which parts follow, so it must have been exchanged by now. Suffixes add
  // up: the item Note_Item0 has its row under Note_Item0_LBOMInfoRowCookie.
  if (record.category == kLocalBOM) TDX_WNxLBOMTextPropertyInfo(exchange, SubKey(key, u"_LBOMInfo"), record.bomCell);
  if (record.category != kGraphicImage) return;
  exchange.Exchange(SubKey(key, u"_Origin"), record.image.origin);
  exchange.Exchange(SubKey(key, u"_LowerLeft"), record.image.lowerLeft);
  exchange.Exchange(SubKey(key, u"_UpperRight"), record.image.upperRight);
  // The flag is exchanged as it stands here, not as a bool. The image keys also differ from those
  // in ExchangeField, such as _Origin against _OriginPt, so neither function can read what the
  // other wrote.
  exchange.Exchange(SubKey(key, u"_LinkFlag"), record.image.linkFlag);
  exchange.Exchange(SubKey(key, u"_TransparentColor"), record.image.transparentColor);
  exchange.Exchange(SubKey(key, u"_TransparencyMode"), record.image.transparencyMode);
}

template <class Record>
HBxResult ExchangeRecords(Exchange& exchange, Key key, std::vector<Record>& records,
                          void (*exchangeRecord)(Exchange&, Key, Record&)) {
  auto count = static_cast<int32_t>(records.size());
  exchange.Exchange(SubKey(key, u"_Count"), count);
  for (int32_t i = 0; i < count && !exchange.Result().Failed(); ++i) {
    if (exchange.IsWriting()) {
      exchangeRecord(exchange, ItemKey(key, u"_Item", i), records[i]);
      continue;
    }
    // Only a record that was read whole is added.
    Record record;
    exchangeRecord(exchange, ItemKey(key, u"_Item", i), record);
    // With a count of 3 and a failure in the second item, the first stays in the vector and the
    // third is not tried. A caller that wants all or nothing should read into a local vector, as
    // the passive string below does.
    if (!exchange.Result().Failed()) records.push_back(std::move(record));
  }
  return exchange.Result();
}

}  // namespace

HBxResult TDX_WNxString(Exchange& exchange, Key key, ZObRef<WNxString>& string) {
  if (exchange.Result().Failed()) return exchange.Result();
  // There is nothing to describe for a null string, so writing one is an error that names the key.
  // When reading, null is a request to make a string.
  if (!string && exchange.IsWriting()) return exchange.Result() = HBxError(kNamedObjectNotFound, key);
  // A string made here is deleted if reading fails. One that the caller passed in is not, and it
  // may keep settings made before the failure.
  const auto exchanged = string ? string : ZObNew<WNxString>(ZOb::TransientSegment());
  ExchangeString(exchange, key, *exchanged);
  if (!string && exchange.Result().Failed()) ZOb::Delete(exchanged);
  string = exchanged;
  return exchange.Result();
}

HBxResult Transcript(Exchange& exchange, Key key, WNxPassiveString& passive) {
  ZObRef<WNxString> string;
  // Older records have the whole string under the key itself.
  if (IsAbsent(exchange, SubKey(key, u"_PassiveStr"))) {
    HBX_TRY(TDX_WNxString(exchange, key, string));
    // The null reference above made TDX_WNxString create a transient string, and the passive
    // string takes it over as its owner, so it is not deleted here.
    passive.SetString(string, WNxPassiveString::Ownership::kOwned);
    return exchange.Result();
  }

  WNxPassiveString::Records records;
  if (exchange.IsWriting()) {
    // The string and the records are fetched after this call, so that both describe the passive
    // state and belong together.
    passive.Passivate();
    string = passive.TDX_mString();
    records = passive.TDX_Records();
  }
  // If reading fails here, TDX_WNxString has already deleted the string it made, so returning at
  // once needs no clean-up. Failures after this point are handled in the last step.
  HBX_TRY(TDX_WNxString(exchange, SubKey(key, u"_PassiveStr"), string));
  TDX_WNxEmbeddedParameterInfoVec(exchange, SubKey(key, u"_ParamVec"), records.parameters).Ignore();
  // IsAbsent is false when writing, so this vector and the next are written even if empty. A
  // record without their counts leaves them empty when read.
  if (!IsAbsent(exchange, SubKey(key, u"_TextPropVec_Count"))) {
    TDX_WNxTextPropertyInfoVec(exchange, SubKey(key, u"_TextPropVec"), records.textProperties).Ignore();
  }
  if (!IsAbsent(exchange, SubKey(key, u"_HyperlinkVec_Count"))) {
    TDX_WNxHyperlinkInfoVec(exchange, SubKey(key, u"_HyperlinkVec"), records.hyperlinks).Ignore();
  }
  // The passive string is touched only now, so it takes the string and its records together or
  // stays as it was. After a failure nothing else owns the transient string, and it is deleted.
  if (!exchange.IsWriting()) HasRead(exchange) ? passive.TDX_Adopt(string, std::move(records)) : ZOb::Delete(string);
  return exchange.Result();
}

HBxResult TDX_WNxEmbeddedParameterInfoVec(Exchange& exchange, Key key, std::vector<WNxEmbeddedParameterInfo>& records) {
  return ExchangeRecords(exchange, key, records, TDX_WNxEmbeddedParameterInfo);
}

HBxResult TDX_WNxHyperlinkInfoVec(Exchange& exchange, Key key, std::vector<WNxHyperlinkInfo>& records) {
  return ExchangeRecords(exchange, key, records, TDX_WNxHyperlinkInfo);
}

HBxResult TDX_WNxTextPropertyInfoVec(Exchange& exchange, Key key, std::vector<WNxTextPropertyInfo>& records) {
  return ExchangeRecords(exchange, key, records, TDX_WNxTextPropertyInfo);
}

}  // namespace WKxTDXUtil

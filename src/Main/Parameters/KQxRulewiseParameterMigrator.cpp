/*
 * Moves parameters kept as browser entries and attribute sets into the design unit's own
 * parameters. TreeConverter handles the tree, creating a text or true/false parameter for each
 * entry it understands. The migrator then visits the rules sets that belong to real parameters.
 * Both paths end in MoveRulesData, which transfers the data and then deletes its source.
 */
#include "host/Browser/QLxDocManager.h"
#include "host/Browser/QLxFixedEntry.h"
#include "host/Database/ZObSegment.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/Attributes/YKxAttribMgr.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"

namespace {

constexpr std::u16string_view kTreeName = u"rulewiseTree{3bdd8d79-2179-4b11-8a5a-257b1c0263ac}";
constexpr std::u16string_view kRulesSet = u"QrlAttribs";
constexpr std::u16string_view kValueListSet = u"QrlValueList";

// These numbers are compared with stored attributes, so they must keep their values.
constexpr int32_t kFolderEntry = 2;
constexpr int32_t kParameterEntry = 3;
constexpr int32_t kTextParameter = 1001;
constexpr int32_t kBooleanParameter = 1002;
constexpr int32_t kKeyParameterBit = 1;

// A null set or a missing attribute gives an empty value, so callers can chain a getter without
// checking first.
YKxValue ValueOf(const ZObRef<YKxAttributeSet>& set, std::u16string_view name) {
  const auto attribute = set ? set->FindAttribute(name) : nullptr;
  return attribute ? attribute->GetData() : YKxValue();
}

void MoveValueList(const YKxProxy& from, WNxScalar& parameter) {
  const auto set = from.FindAttributeSet(kValueListSet);
  if (!set) return;
  // Texts for a real parameter are taken as they are. For other parameters each one is first made
  // into a string expression.
  const bool quote = !parameter.IsKindOf<WNxReal>();
  std::vector<std::u16string> values;
  for (const auto& attribute : set->GetAttributes()) {
    if (const auto text = attribute->GetData().GetString()) {
      values.push_back(quote ? WNxUnitUtil::CreateStringExpression(*text) : *text);
    } else if (const auto number = attribute->GetData().GetDouble()) {
      values.push_back(HBxFormat(u"{}", *number));
    }
  }
  // A set that yields neither texts nor numbers is kept, and the parameter's value list stays
  // unchanged.
  if (values.empty()) return;
  parameter.SetValueList(std::move(values));
  ZOb::Delete(set);
}

/// Moves the value list and the key flag to the parameter, and removes the sets that held them.
void MoveRulesData(const ZObRef<YKxAttributeSet>& rules, WNxScalar& parameter) {
  // Comes first because the owner of the value list is reached through the rules set, which is
  // deleted at the end.
  MoveValueList(*rules->GetOwner(), parameter);
  if (const auto flags = ValueOf(rules, u"QrlParamFlags").GetInteger()) {
    // Only the lowest bit counts: flags of 3 make a key parameter, flags of 2 do not. Without
    // stored flags the parameter keeps its setting.
    parameter.SetKeyParameter(*flags & kKeyParameterBit);
  }
  ZOb::Delete(rules);
}

/// Turns the entries of the rules tree into parameters.
class TreeConverter {
 public:
  TreeConverter(const YKxAttribMgr& attributes, WNxFragment& fragment) : m_fragment(fragment) {
    for (const auto& set : attributes.FindAttributeSets(kRulesSet)) {
      const ZObRefBase owner = set->GetOwner()->GetObject().Referent();
      // Sets with other owners, such as real parameters, are left for the migrator to visit after
      // the tree.
      if (owner.IsKindOf<QLxExternalEntry>()) m_rules[owner] = set;
    }
  }

  void Convert(const ZObRef<QLxArrangement>& tree) {
    const auto root = tree ? tree->RootEntry() : nullptr;
    if (!root) return;
    for (const auto& folder : root->Children()) {
      if (KindOf(folder) != kFolderEntry) continue;
      for (const auto& entry : folder->Children()) {
        // An entry that cannot be converted stays, and with it its folder and the tree, as both
        // are deleted only once empty.
        if (ConvertParameter(entry)) ZOb::Delete(entry);
      }
      ZOb::Delete(m_rules[folder]);
      if (folder->Children().empty()) ZOb::Delete(folder);
    }
    if (root->Children().empty()) ZOb::Delete(tree);
  }

 private:
  std::optional<int32_t> KindOf(const ZObRef<QLxEntry>& entry) {
    // Looking up an unknown entry adds a null set to the map. Its kind is then empty and matches
    // no constant.
    return ValueOf(m_rules[entry], u"QrlType").GetInteger();
  }

  bool ConvertParameter(const ZObRef<QLxEntry>& entry) {
    const auto rules = m_rules[entry];
    // Entries of another kind or subtype give null and keep their rules set.
    const auto parameter = KindOf(entry) == kParameterEntry ? NewParameter(entry->Text(), rules) : nullptr;
    if (!parameter) return false;
    if (const auto comment = ValueOf(rules, u"QrlNodeComment").GetString()) {
      parameter->AddAttribute<WNxRealCommentAttribute>(*comment);
    }
    // Must follow every read from the rules set, because it deletes the set.
    MoveRulesData(rules, *parameter);
    return true;
  }

  ZObRef<WNxScalar> NewParameter(std::u16string name, const ZObRef<YKxAttributeSet>& rules) const {
    constexpr bool kUser = true;
    // A missing subtype counts as 0 and creates nothing. A missing text becomes an empty string
    // and a missing truth value false.
    switch (ValueOf(rules, u"QrlSubType").GetInteger().value_or(0)) {
      case kTextParameter:
        return m_fragment.New<WNxSimpleString>(name, ValueOf(rules, u"QrlStringValue").GetString().value_or(u""),
                                               kUser);
      case kBooleanParameter:
        return m_fragment.New<WNxBool>(name, ValueOf(rules, u"QrlBooleanValue").GetInteger().value_or(0) != 0, kUser);
      default:
        return nullptr;
    }
  }

  WNxFragment& m_fragment;
  std::unordered_map<ZObRefBase, ZObRef<YKxAttributeSet>> m_rules;
};

/// Older releases kept the text and true/false parameters of the rules feature as entries of a browser tree of its own,
/// and the key flags and value lists of numeric ones in attribute sets. This moves them all into the model.
class KQxRulewiseParameterMigrator : public ZObSegmentMigrator {
 public:
  KQxRulewiseParameterMigrator() : ZObSegmentMigrator(u"KQxRulewiseParameterMigrator") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    // Works on the whole database of the segment, not on the objects listed in the context.
    const ZObDatabase* const database = context.Segment().Database();
    const auto unit = WNxDesignUnit::Of(database);
    const auto attributes = YKxAttribMgr::Of(database);
    if (!unit || !attributes) return {};

    // The browser is optional. Without it the sets of real parameters are still moved.
    if (const auto browser = QLxDocManager::Of(database)) {
      TreeConverter(*attributes, *unit->GetFragment()).Convert(browser->GetArrangement(kTreeName));
    }
    // The sets are looked up afresh, since the conversion above has deleted those it used.
    for (const auto& rules : attributes->FindAttributeSets(kRulesSet)) {
      const auto real = ZObRef<WNxReal>::DynamicCast(rules->GetOwner()->GetObject().Referent());
      if (real) MoveRulesData(rules, *real);
    }
    // Applies to every integer parameter in the fragment, whether or not it had a rules set.
    for (const auto& count : unit->GetFragment()->GetNodes<WNxInt>()) count->SetInternalParameter(true);
    return {};
  }
};

const KQxRulewiseParameterMigrator migrator;

}  // namespace

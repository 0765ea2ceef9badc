/*
 * Keeps the names of variables unique across a whole tree of fragments. The tables live on the
 * root fragment: one from name to variable, one from stem to the next free suffix, and one from a
 * document role to its variable. Creating, renaming and cloning all end in `ClaimName`, which
 * replaces a name that is taken and enters the result; deleting takes the entries out again.
 */
#include "host/Kernel/Parameters/WNxScalar.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "host/Kernel/Parameters/WNxParameterMessages.h"
#include "host/Kernel/Units/WNxUnitParserUtil.h"

ZOB_DEFINE(WNxVariable);
ZOB_DEFINE(WNxScalar);
ZOB_DEFINE(WNxBool);
ZOB_DEFINE(WNxInt);
ZOB_DEFINE(WNxSimpleString);

namespace {

constexpr std::u16string_view kDimensionStem = u"d";
constexpr char16_t kCopyMark = u'_';
// Nine digits give at most 999999999, so the next suffix still fits in 32 bits.
constexpr size_t kMaxSuffixDigits = 9;

bool IsWellFormed(std::u16string_view name) {
  return !WNxUnitParserUtil::InvalidNameCharsInStr(name) && !WNxUnitParserUtil::IsReservedWord(name);
}

}  // namespace

WNxVariable::WNxVariable(ZObRef<WNxFragment> fragment, std::u16string name)
    : WNxState(fragment), m_name(std::move(name)) {
  ClaimName();
}

// Gives way when another variable holds the name: a generated "d5" becomes the next free dimension
// name, and "Width" becomes "Width_1". A variable without a fragment or a name is not entered at
// all.
void WNxVariable::ClaimName() {
  if (!GetFragment() || m_name->empty()) return;
  WNxFragment& root = *GetFragment()->GetRootFragment();
  if (const auto holder = root.m_variables.ValueOf(m_name); holder && holder != ZObRefBase(this)) {
    m_name = root.IsGeneratedName(*m_name) ? root.GetDimensionName() : root.UniqueVariableName(*m_name);
  }
  root.EnterVariable(*this);
}

HBxResult WNxVariable::SetName(std::u16string name) {
  // Must come first, because the check for a free name would find this variable itself.
  if (name == *m_name) return {};
  const ZObRef<WNxFragment>& fragment = GetFragment();
  // Without a fragment there are no other names to compare with, so only the form is checked.
  if (!(fragment ? fragment->IsDimensionNameValid(name) : IsWellFormed(name))) return HBxResult(kParameterNameRefused);
  // The old entry has to go while `m_name` still holds its key, or the old name would stay taken.
  if (fragment) fragment->GetRootFragment()->m_variables.Erase(m_name);
  m_name = std::move(name);
  ClaimName();
  NotifyChanged();
  return {};
}

void WNxVariable::PostClone(const ZObVMeta& source, ZObCloneCommander& commander) {
  WNxState::PostClone(source, commander);
  // The clone arrives with the name of its source, so within the same tree it gets a new one here.
  ClaimName();
}

void WNxVariable::OnDelete() {
  if (GetFragment()) {
    WNxFragment& root = *GetFragment()->GetRootFragment();
    root.m_variables.Erase(m_name);
    root.m_documentVariables.Erase(root.FindDocumentVariableGUID(this));
  }
  WNxState::OnDelete();
}

bool WNxScalar::IsDocumentParameter() const {
  return GetFragment() && !GetFragment()->FindDocumentVariableGUID(this).IsNull();
}

// Any one of these reasons is enough to keep the scalar.
bool WNxScalar::IsKeptWhenUnused() const {
  return IsUserParameter() || IsLinkedParameter() || IsDocumentParameter() || FindAttribute<APICreatedParamAttr>() ||
         WNxVariable::IsKeptWhenUnused();
}

// The names of a fragment.

ZObRef<WNxScalar> WNxFragment::FindVariable(std::u16string_view name) const {
  return ZObRef<WNxScalar>::DynamicCast(GetRootFragment()->m_variables.ValueOf(std::u16string(name)));
}

bool WNxFragment::IsDimensionNameValid(std::u16string_view name) const {
  return IsWellFormed(name) && !FindVariable(name);
}

// "d12" is a generated name; "d" and "d1a" are not.
bool WNxFragment::IsGeneratedName(std::u16string_view name) {
  return name.starts_with(kDimensionStem) && name.size() > kDimensionStem.size() &&
         std::ranges::all_of(name.substr(kDimensionStem.size()), HBxString::IsDigit);
}

std::u16string WNxFragment::GetDimensionName() const { return NextNameOf(std::u16string(kDimensionStem), 0); }

// The whole name becomes the stem: when "Width_1" is taken, the first try is "Width_1_1", not
// "Width_2".
std::u16string WNxFragment::UniqueVariableName(std::u16string_view name) const {
  return FindVariable(name) ? NextNameOf(std::u16string(name) + kCopyMark, 1) : std::u16string(name);
}

std::u16string WNxFragment::NextNameOf(const std::u16string& stem, uint32_t first) const {
  // Only a suffix too long to have been counted makes this go round.
  for (uint64_t suffix = std::max(first, GetRootFragment()->m_nextSuffixes.ValueOf(stem));; ++suffix) {
    if (std::u16string name = HBxFormat(u"{}{}", stem, suffix); !FindVariable(name)) return name;
  }
}

// Counting the suffixes as names are entered keeps asking for a new name a pure query.
void WNxFragment::EnterVariable(WNxVariable& variable) {
  const std::u16string& name = variable.GetName();
  m_variables.Set(name, &variable);

  // Splits off the trailing digits: "Width_12" has the stem "Width_" and the digits "12", so the
  // next suffix is 13.
  const std::u16string stem = name.substr(0, name.find_last_not_of(u"0123456789") + 1);
  const std::u16string_view digits = std::u16string_view(name).substr(stem.size());
  if (digits.empty() || digits.size() > kMaxSuffixDigits) return;
  // Only stems that new names are built from are counted, so "Bolt7" leaves no trace.
  if (stem != kDimensionStem && !stem.ends_with(kCopyMark)) return;
  const auto next = static_cast<uint32_t>(*HBxString::ToUint64(digits) + 1);
  // The count only rises. After "d5" is deleted the next dimension name is still "d6".
  if (next > m_nextSuffixes.ValueOf(stem)) m_nextSuffixes.Set(stem, next);
}

void WNxFragment::SetDocumentVariable(const HBxGUID& role, ZObRef<WNxNode> variable) {
  GetRootFragment()->m_documentVariables.Set(role, variable);
}

ZObRef<WNxScalar> WNxFragment::FindDocumentVariable(const HBxGUID& role) const {
  return ZObRef<WNxScalar>::DynamicCast(GetRootFragment()->m_documentVariables.ValueOf(role));
}

HBxGUID WNxFragment::FindDocumentVariableGUID(ZObRef<WNxNode> variable) const {
  // Searches by value, and a null GUID means that the variable has no role; `IsDocumentParameter`
  // relies on this.
  for (const auto& [role, holder] : GetRootFragment()->m_documentVariables) {
    if (holder == variable) return role;
  }
  return {};
}

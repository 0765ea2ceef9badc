#pragma once

#include <string>

#include "host/Database/ZObRef.h"

class GJxAnalysisSetup;
class GJxAnalysisStyle;
class ZPxSceneDoc;

/// What the surface analyses of a part document share: finding them, and whether they are shown.
namespace KQxATCommon {

/// The active analysis: true, with its name, style and setup, when the document has one whose style exists.
bool GetActiveAT(ZPxSceneDoc* doc, std::u16string& name, ZObRef<GJxAnalysisStyle>& style,
                 ZObRef<GJxAnalysisSetup>& setup);
/// Whether analyses are shown in the document, as its first setup says; false without setups.
bool IsATVisible(ZPxSceneDoc* doc);
/// Whether analyses can be made in the document that the user works in, which `doc` is then set to.
bool IsATContext(ZPxSceneDoc*& doc);

}  // namespace KQxATCommon

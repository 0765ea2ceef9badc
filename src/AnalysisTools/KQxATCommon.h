#pragma once

#include <string>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Modeler/OQxENTITY.h"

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
/// Whether the document is in the construction environment of imported geometry, or in surface repair.
bool IsInCE(const ZPxSceneDoc* doc);
bool IsInCRE(const ZPxSceneDoc* doc);
bool IsInTSpline(const ZPxSceneDoc* doc);
/// All faces of the imported geometry that the construction environment works on, collector by collector; none outside
/// it.
std::vector<OQxFACE> GetCEAllFaces(const ZPxSceneDoc* doc);
/// The modelling bodies of the document's part, in two groups: construction surfaces in the second, all others in the
/// first. A group whose visible-only flag is set leaves out hidden bodies. Under surface repair they are the bodies of
/// the features that the repaired file brought, shown or not. Either vector may be null.
void GetBodies(ZPxSceneDoc* doc, std::vector<OQxBODY>* first, std::vector<OQxBODY>* second, bool visibleFirstOnly,
               bool visibleSecondOnly);

}  // namespace KQxATCommon

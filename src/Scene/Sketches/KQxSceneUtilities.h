#pragma once

// Turns the texts of sketches and annotations into display items: the group of a text, its background fill, its eight
// grips and the corrected corners of its box. The layout itself is the text services'.

#include <string>

#include "host/Scene/DisplayLists/GJxDisplayList.h"

class GJxDisplayListText;
class GJxModelProxy;
class WNxString;
class ZPxSceneDoc;

namespace KQxSceneUtilities {

using Item = ZObRef<GJxDisplayListItem>;
using List = ZObRef<GJxDisplayList>;
using Text = ZObRef<WNxString>;

/// A group of the text's items, added to the list with identifier 0; every item in it, and the group, stand for the
/// text in a pick. A boxed or point text is laid out from its content, a multi-line one fitted into its box when that
/// is at least 0.5 wide, and a boxed text gets its background; a geometry text runs along its arc. Null without a list
/// or a text.
Item GenItemText(const List& list, const Text& text, const OgmPoint3d& lowerLeft, const OgmPoint3d& upperRight,
                 ZPxSceneDoc* doc);
/// The same group, laid out from the text alone: along its arc for a geometry text, from its content for a boxed or a
/// point text, empty for any other.
Item GenItemText(const List& list, const Text& text, ZPxSceneDoc* doc);
/// The fill behind a text that uses a background colour, over its corrected box and turned with it. Nothing otherwise.
void GenTextBackgroundFill(const List& list, const Text& text, OgmPoint3d lowerLeft, OgmPoint3d upperRight,
                           ZPxSceneDoc* doc);
/// Moves the corners of a framed text's box by its justification; a box narrower than 0.5 gives way to what the text
/// measures unturned (both corners at the origin when it measures nothing).
void GenTextMinMaxPoints(const Text& text, OgmPoint3d& lowerLeft, OgmPoint3d& upperRight, ZPxSceneDoc* doc);
/// Eight grips around the corrected box, turned with the text, with item identifiers 0 to 7 from the lower left corner
/// up the left side and round: 0 is the lower left corner and 4 the upper right.
void GenTextHotPoints(const List& list, const Text& text, OgmPoint3d lowerLeft, OgmPoint3d upperRight,
                      ZPxSceneDoc* doc);
/// One plain text item in font `styleId`, added with identifier 0. In a document's segment it takes its fonts from the
/// active document's table. Null without a list.
ZObRef<GJxDisplayListText> GenItemText(const List& list, std::u16string string, int32_t styleId,
                                       const OgmPoint3d& position, const OgmVector3d& direction);
/// Gives every item of the list, and of the lists inside it, the proxy.
void SetModelProxyOnChildren(const List& list, const SmartPtr<GJxModelProxy>& proxy);

}  // namespace KQxSceneUtilities

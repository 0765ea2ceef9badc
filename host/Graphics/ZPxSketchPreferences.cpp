/*
 * Holds the one set of sketch preferences, created on first use.
 */
#include "host/Graphics/ZPxSketchPreferences.h"

ZPxSketchPreferences& ZPxSketchPreferences::Get() {
  static ZPxSketchPreferences preferences;
  return preferences;
}

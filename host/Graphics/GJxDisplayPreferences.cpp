/*
 * Holds the process-wide display options, created on first use.
 */
#include "host/Graphics/GJxDisplayPreferences.h"

GJxDisplayPreferences& GJxDisplayPreferences::GetDisplayPreferences() {
  static GJxDisplayPreferences preferences;
  return preferences;
}

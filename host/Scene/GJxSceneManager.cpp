/*
 * Gives the process one access point to its shared style managers, passing each request on to the
 * manager concerned and keeping no state itself.
 */
#include "host/Scene/GJxSceneManager.h"

#include "host/Graphics/GJxMarkerStyleManager.h"
#include "host/Graphics/GJxTextureStyleManager.h"
#include "host/Text/GJxTextStyleManager.h"

GJxSceneManager& GJxSceneManager::Get() {
  static GJxSceneManager manager;
  return manager;
}

// Null stands for no document.
GJxTextStyleManager& GJxSceneManager::GetTextStyleMgr() const { return GJxTextStyleManager::Of(nullptr); }

GJxMarkerStyleManager& GJxSceneManager::GetMarkerStyleMgr() const { return GJxMarkerStyleManager::Get(); }

GJxTextureStyleManager& GJxSceneManager::GetTextureStyleMgr() const { return GJxTextureStyleManager::Get(); }

#pragma once

#include "host/Scene/DisplayLists/GJxDisplayList.h"

class KQxPlwnCropBoundary;

/// Cuts the display lists of an underlay to a boundary, in place; true when that changed anything.
///
/// Every leaf gets its place in its list, from 1, as its identifier. A piece of one keeps that identifier and has the
/// flag `kClipped`. Texts and meshes stay or go whole, and a complex entity that loses anything is emptied.
bool KQxClipPlwnDisplayList(GJxDisplayList& list, const KQxPlwnCropBoundary& boundary);

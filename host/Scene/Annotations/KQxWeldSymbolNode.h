#pragma once

#include "host/Scene/GJxDisplayListNode.h"

/// Shows a welding symbol: its list holds one list for each part of the symbol.
class KQxWeldSymbolNode : public GJxDisplayListNode {
  ZOB_CLASS(KQxWeldSymbolNode, GJxDisplayListNode);
};

/*
 * Registers the drawing nodes as transient and finds the emblem of an emblem node through its
 * logical object.
 */
#include "host/Scene/Annotations/XLxDrawingNodes.h"

#include "host/Database/ZObDefine.h"
#include "host/Drawing/XLxEmblem.h"

ZOB_DEFINE_TRANSIENT(XLxEmblemNode);
ZOB_DEFINE_TRANSIENT(XLxTableNode);

ZObRef<XLxEmblem> XLxEmblemNode::GetEmblem() const { return ZObRef<XLxEmblem>::DynamicCast(Logical()); }

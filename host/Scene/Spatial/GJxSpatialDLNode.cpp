/*
 * Creates and destroys the node's tree here, where `CRTree` is complete, since the header only
 * forward-declares it.
 */
#include "host/Scene/Spatial/GJxSpatialDLNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/Spatial/CRTree.h"

ZOB_DEFINE(GJxSpatialDLNode);

GJxSpatialDLNode::GJxSpatialDLNode() : m_tree(std::make_unique<CRTree>(kTreeCapacity)) {}

GJxSpatialDLNode::~GJxSpatialDLNode() = default;

CRTree& GJxSpatialDLNode::GetSpatialDB() const { return *m_tree; }

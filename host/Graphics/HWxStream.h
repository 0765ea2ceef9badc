/*
 * Exchanges colours and materials with a stream, value by value; the order of the values is part
 * of the stored form.
 */
#pragma once

#include "host/Database/ZObStream.h"
#include "host/Graphics/HWxMaterial.h"

// Lets fields hold colours and materials.

inline void ZObExchange(ZObStream& stream, HWxColor& color) {
  stream.Values(color.red, color.green, color.blue, color.alpha);
}

// The material gives no writable access to its parts, so copies are exchanged and then set back.
inline void ZObExchange(ZObStream& stream, HWxMaterial& material) {
  HWxColor ambient = material.GetAmbientColor(), diffuse = material.GetDiffuseColor();
  HWxColor emissive = material.GetEmissiveColor();
  float opacity = material.GetTransparency();
  stream.Values(ambient, diffuse, emissive, opacity);
  material.SetAmbientColor(ambient);
  material.SetDiffuseColor(diffuse);
  material.SetEmissiveColor(emissive);
  material.SetTransparency(opacity);
}

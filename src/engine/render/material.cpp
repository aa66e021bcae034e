/*
 * Holds a shader's settings and reads them from content. Numbers of every kind end up as a Vec4 in
 * one map, since the int and float setters go through SetVector and their getters through
 * GetVector. SetBlend is built on the same setters, so whatever is set after it overrides it.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

void Material::Describe(Fields<Material>& fields) {
  fields.Add("name", &Material::name).Add("shader", &Material::shader).Add("color", &Material::color);
  // Read through a setter, so a blend in a document also changes properties, a keyword and the
  // queue.
  fields.Add("blend", &Material::SetBlend).Add("renderQueue", &Material::renderQueue);
  fields.Add("properties", &Material::properties).Add("keywords", &Material::SetKeywords);
}

Asset<Material> Material::Find(std::string_view path) {
  return content::Cached<Material>(path, [path]() -> Asset<Material> {
    const Value* document = content::FindDocument(path);
    // A path without a document gives null, not an error.
    if (!document) return nullptr;
    auto material = std::make_shared<Material>(Read<Material>(content::ResolveInheritance(*document)));
    if (material->name.empty()) material->name = content::NameOf(path);
    return material;
  });
}

Asset<Material> Material::FromValue(const Value& value) {
  // A material written out in place is made anew at each call, so equal ones are not shared.
  return value.IsString() ? Read<Asset<Material>>(value) : std::make_shared<Material>(Read<Material>(value));
}

const Asset<Material>& Material::Default() {
  static const Asset<Material> material = [] {
    auto made = std::make_shared<Material>();
    made->name = "Default";
    return made;
  }();
  return material;
}

void Material::SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
int Material::GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
// Fills all four components, of which GetFloat reads the first: SetInt with 5 stores (5, 5, 5, 5).
void Material::SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
float Material::GetFloat(std::string_view property) const { return GetVector(property).x; }
void Material::SetVector(std::string_view property, Vec4 value) { properties[std::string(property)] = value; }

Vec4 Material::GetVector(std::string_view property) const {
  const auto found = properties.find(property);
  return found == properties.end() ? Vec4(0) : found->second;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
  // Erasing first keeps a keyword from being listed twice.
  std::erase(keywords, keyword);
  if (on) keywords.emplace_back(keyword);
}

bool Material::HasKeyword(std::string_view keyword) const {
  return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::SetKeywords(const std::vector<std::string>& names) {
  // Adds to the keywords already there, so one that SetBlend turned on survives.
  for (const std::string& keyword : names) SetKeyword(keyword, true);
}

void Material::SetBlend(Blend blend) {
  SetInt("_SrcBlend", static_cast<int>(BlendFactor::SourceAlpha));
  // Alpha fades what lies behind by the surface's opacity, while additive keeps it whole and so
  // can only brighten.
  SetInt("_DstBlend", static_cast<int>(blend == Blend::Alpha ? BlendFactor::OneMinusSourceAlpha : BlendFactor::One));
  SetInt("_ZWrite", 0);
  SetKeyword("_ALPHABLEND_ON", true);
  renderQueue = kTransparentQueue;
}

}  // namespace engine

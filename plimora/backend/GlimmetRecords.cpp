/*
 * Turns the codes of the emoji records into enums and integers, and picks the resource file that
 * fits the running platform. The getters parse anew at each call and cache nothing, so they follow
 * whatever was last written to the public fields. GetInfo and SetInfo both go through Slot, so a
 * read and a write of one group cannot disagree on which part it means.
 */
#include "plimora/backend/GlimmetRecords.h"

#include "engine/core/Application.h"
#include "plimora/backend/CodeGetter.h"
#include "plimora/backend/CodeText.h"

namespace Plimora::Network {
namespace {

// Returns a reference to one of its two arguments, so they must outlive the result; the callers
// pass members of their own record. The platform is read at each call.
const OptionalText& ForPlatform(const OptionalText& ios, const OptionalText& android) {
  return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer ? ios : android;
}

// Yields a pointer to a member, not to a value, so one mapping serves const reads and writes
// alike. Avatar stands for avatarAnimationInfo; the placement in avatarInfo has no group and is
// reached directly.
std::optional<GlimmetItemInfo> GlimmetInfo::*Slot(GlimmetGroupCode group) {
  switch (group) {
    case GlimmetGroupCode::Avatar:
      return &GlimmetInfo::avatarAnimationInfo;
    case GlimmetGroupCode::Object:
      return &GlimmetInfo::objectInfo;
    case GlimmetGroupCode::Effect:
      return &GlimmetInfo::effectInfo;
    case GlimmetGroupCode::Background:
      return &GlimmetInfo::backgroundInfo;
    case GlimmetGroupCode::Music:
      return &GlimmetInfo::musicInfo;
    case GlimmetGroupCode::Frame:
      return &GlimmetInfo::frameInfo;
  }
  // Reached when an integer cast to the enum matches no label, as 5607 does; both callers test for
  // this null before they use the slot.
  return nullptr;
}

}  // namespace

std::string_view MemberName(GlimmetTypeCode code) {
  switch (code) {
    case GlimmetTypeCode::Idle:
      return "Idle";
    case GlimmetTypeCode::Happy:
      return "Happy";
    case GlimmetTypeCode::Sad:
      return "Sad";
    case GlimmetTypeCode::Angry:
      return "Angry";
    case GlimmetTypeCode::Surprise:
      return "Surprise";
    case GlimmetTypeCode::Fear:
      return "Fear";
    case GlimmetTypeCode::Action:
      return "Action";
    case GlimmetTypeCode::ETC:
      return "ETC";
  }
  // An empty name marks a value outside the enum.
  return {};
}

std::string_view MemberName(GlimmetTemplateTypeCode code) {
  switch (code) {
    case GlimmetTemplateTypeCode::NonType:
      return "NonType";
    case GlimmetTemplateTypeCode::Image:
      return "Image";
    case GlimmetTemplateTypeCode::Video:
      return "Video";
  }
  return {};
}

std::int32_t GlimmetItemInfo::resourceSeqNoInt() const { return CodeText::IntOr(resourceSeqNo, -1); }

GlimmetGroupCode GlimmetItemInfo::resourceGroupCodeEnum() const {
  // Two steps that fail differently: Int throws for text that is no number, then MemberOr turns a
  // number outside the enum into Avatar. So "9999" gives Avatar, while "x1" throws.
  return CodeText::MemberOr(CodeText::Int(resourceGroupCode), GlimmetGroupCode::Avatar);
}

GlimmetTypeCode GlimmetItemInfo::resourceTypeCodeEnum() const {
  return CodeText::Or(resourceTypeCode, GlimmetTypeCode::ETC);
}

std::int32_t GlimmetItemInfo::resourceFileTypeCodeInt() const { return CodeText::Int(resourceFileTypeCode); }

const OptionalText& GlimmetItemInfo::downloadPath() const {
  return ForPlatform(resourceIosFilePath, resourceAosFilePath);
}

HandTypeCode GlimmetItemInfo::handTypeCode() const { return CodeText::Or(targetObjectCode, HandTypeCode::None); }

std::optional<GlimmetItemInfo> GlimmetInfo::GetInfo(GlimmetGroupCode group) const {
  auto slot = Slot(group);
  // The result is a copy, so edits to it do not reach the record until SetInfo stores them.
  return slot ? this->*slot : std::nullopt;
}

void GlimmetInfo::SetInfo(GlimmetGroupCode group, std::optional<GlimmetItemInfo> item) {
  // Replaces the part whole; an empty item clears it.
  if (auto slot = Slot(group)) this->*slot = std::move(item);
}

std::int32_t MiboPhotoData::feelCodeInt() const { return CodeText::Int(feelCode); }

std::int32_t MiboPhotoResource::glimmetResourceSeqNoInt() const { return CodeText::IntOr(glimmetResourceSeqNo, -1); }

std::int32_t MiboPhotoResource::glimmetResourceFileTypeCodeInt() const {
  return CodeText::Int(glimmetResourceFileTypeCode);
}

const OptionalText& MiboPhotoResource::downloadPath() const {
  return ForPlatform(glimmetResourceIosFilePath, glimmetResourceAosFilePath);
}

HandTypeCode MiboPhotoResource::handTypeCode() const {
  return CodeText::Or(glimmetResourceTargetObjectCode, HandTypeCode::None);
}

std::int32_t MiboPhotoResources::glimmetResourceGroupCodeInt() const { return CodeText::Int(glimmetResourceGroupCode); }

std::int32_t MiboPhotoResources::glimmetResourceTypeCodeInt() const { return CodeText::Int(glimmetResourceTypeCode); }

std::int32_t MiboPhotoTemplate::glimmetTemplateSeqNoInt() const { return CodeText::Int(glimmetTemplateSeqNo); }

GlimmetTemplateTypeCode GlimmetTemplate::BackgroundTypeCode() const {
  return CodeOf<GlimmetTemplateTypeCode>(glimmetTemplateBgTypeCode);
}

GlimmetTemplateTypeCode GlimmetTemplate::OriginalTypeCode() const {
  return CodeOf<GlimmetTemplateTypeCode>(glimmetTemplateOriginalTypeCode);
}

GlimmetTemplateTypeCode GlimmetTemplate::TemplateTypeCode() const {
  return CodeOf<GlimmetTemplateTypeCode>(glimmetTemplateTypeCode);
}

}  // namespace Plimora::Network

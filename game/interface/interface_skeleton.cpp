// Placeholder bodies so that every folder links; each is replaced by the interface's own files.
#include "engine/assets/fields.h"
#include "game/interface/guide_manager.h"
#include "game/interface/stage_progress_ui.h"
#include "game/interface/ui_manager.h"

void UIManager::ItemCount() {}
void UIManager::InActiveGuide() {}
void UIManager::SetChrismasSkinButton() {}
void UIManager::OfflineRewardUIOpen(int /*reward*/) {}
void UIManager::PlayStartEffect(float /*currentProgress*/, int /*count*/, Engine::Vec3 /*position*/) {}
void UIManager::GetCreateCostText(std::string& text, const CostMap& /*cost*/)
{
    text.clear();
}
void UIManager::GetUpgradeCostText(std::string& text, const CostMap& /*cost*/)
{
    text.clear();
}
void UIManager::Fields(Engine::FieldList& /*fields*/) {}

void StageProgressUI::SetStage(int /*stage*/) {}
void StageProgressUI::ShowProgress() {}
void StageProgressUI::SetProgress(float /*value*/, bool /*useTween*/, float /*delay*/) {}
void StageProgressUI::Fields(Engine::FieldList& /*fields*/) {}

void GuideManager::Init() {}
void GuideManager::InActiveArrow() {}
void GuideManager::Active() {}
void GuideManager::Fields(Engine::FieldList& /*fields*/) {}

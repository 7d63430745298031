/*
 * Builds one cell of the relic page from three sources joined by the same index: the look from the
 * relic list, the strength from the design sheet and the state from the player's record. The state
 * then decides which half of the cell shows, preview or progress.
 */
#include "collection/relics/relic_page.h"

#include "collection/relics/relic_hud_object.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "services/localization/localized_resources_manager.h"

namespace lumora {
namespace {

constexpr float kCellWidth = 266.8f;
constexpr float kModelDrop = 20;
constexpr float kLockedAlpha = 0.8f;

}  // namespace

LUMORA_COMPONENT(RelicItem);
LUMORA_COMPONENT(RelicPage);

void RelicItem::Describe(Fields& f) {
  f("_strValue", _strValue)("_strPercent", _strPercent)("_model", _model);
  f("_imgName", _imgName)("_icon", _icon)("_imgPer", _imgPer);
}

void RelicPage::Describe(Fields& f) { f("OneGroup", OneGroup)("_item", _item); }

Ref<RelicItem> RelicPage::InitRelicItem(Ref<Object> group, int i) {
  const RelicStruct& relic = RelicHudObject::_this->_listRelic().at(i);
  const float strength = GameDesign::Instance()._FileLumora_Relic._SheetRelics[i].multiply_score;
  const Ref<RelicItem> item = Instantiate(_item, group);
  item->_index = i;
  item->_model->texture = relic._texture;
  item->_imgName->sprite = relic._name;
  item->_imgName->SetNativeSize();
  item->_strValue->text =
      "+ " + Format(LocalizedResourcesManager::Instance().GetRelicDesc(i), strength);

  const auto cell = item->object()->Get<UiRect>();
  cell->SetSize({kCellWidth, cell->size().y});
  const auto model = item->_model->object()->Get<UiRect>();
  // Shifts from the template's own position, so it must run once per cell; a template at 50 ends
  // at 30.
  model->SetAnchoredY(model->anchoredPosition().y - kModelDrop);

  // Only Relic_Lock counts as locked, so a relic that is complete but not yet active shows its
  // preview.
  const bool locked = Player()._listRelic.at(i)._state == SaveGame::Relic::StateRelic::Relic_Lock;
  item->_model->object()->SetActive(!locked);
  item->_icon->object()->SetActive(locked);
  item->_imgPer->object()->SetActive(locked);
  if (locked) {
    // The cast cuts the fraction off: 0.376 gives 37%, and 0.999 gives 99%, not 100%.
    item->_strPercent->text = Format("{0}%", int(SaveGame::_this->GetPercentRelicQuest(i) * 100));
    item->_icon->sprite = relic._iconGray;
    item->_icon->SetNativeSize();
    item->_icon->color.a = kLockedAlpha;
  }
  return item;
}

}  // namespace lumora

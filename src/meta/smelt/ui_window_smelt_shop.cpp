// What the smelt shop shows. Its purchases are in ui_window_smelt_shop_purchase.cpp.
#include "meta/smelt/ui_window_smelt_shop.h"

#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/widgets/btn_items_info.h"
#include "data/design/game_design.h"
#include "data/save/materials.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {
namespace {

constexpr int kIngredients = 3;
constexpr int kCostSlot = 3;

// The recipe sheet holds one row for each key turn, and then these.
constexpr int kLastKeyTurn = 11;
// Turns count from 1 and rows from 0, so turn 11 is row 10 and the other recipes start at row 11.
// More key turns in the sheet would move all of these.
constexpr int kCommonRow = 11, kRareRow = 12, kCharRow = 13, kPetsRow = 14, kPropRow = 15;

struct Names {
  const char* object;
  const char* sprite;
};
// The position is the material's id, which also indexes the stock texts and the icons and is what
// the recipe sheet names its ingredients by: 0 is sand and 5 is mineral.
constexpr Names kMaterials[] = {{"Sand", "sand"}, {"Snow", "snow"},   {"Feather", "feather"},
                                {"Leaf", "leaf"}, {"Flame", "flame"}, {"Mineral", "mineral"}};
// The order must match TabId, because a tab's index is cast to it.
constexpr Names kTabs[] = {{"Prop", "prop"}, {"Char", "char"}, {"Pets", "pets"}};

const auto& Recipes() { return GameDesign::Instance()._FileLumoran_Elixir._Sheetcompound; }

Asset<Sprite> SmeltSprite(const std::string& name) {
  return ResManager::LoadSprite(ResManager::AtlasType::SMELT, name);
}

// The slots refer to widgets, and the widgets themselves hold the recipe's ids and numbers, so
// they can be written through a const array. The price slot gets a number only, as it has no
// material.
void ReadRecipe(const std::array<Ref<BtnItemsInfo>, 4>& slots, int index) {
  const design::RecipeRow& row = Recipes()[index];
  const std::pair<int, int> ingredients[] = {{row.firstid, row.firstnumbers},
                                             {row.secondid, row.secondnumbers},
                                             {row.thirdid, row.thirdnumber}};
  for (int slot = 0; slot < kIngredients; ++slot) {
    std::tie(slots[slot]->_itemsID, slots[slot]->_itemsNum) = ingredients[slot];
  }
  slots[kCostSlot]->_itemsNum = row.coincost;
}

}  // namespace

LUMORA_SCREEN(UIWindowSmeltShop);

void UIWindowSmeltShop::OnInit() {
  FindAllObjects();
  LoadSprites();
}

void UIWindowSmeltShop::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  // InitValue must run first, because InitText prints the numbers that it puts into the slots. All
  // three run at each opening, so changes made while the window was closed show up.
  InitValue();
  InitText();
  InitNumText();
}

void UIWindowSmeltShop::FindAllObjects() {
  for (int i = 0; i < kTabCount; ++i) {
    const Ref<Object> tab = At(fmt::format("TopTag/Tag{}", kTabs[i].object));
    tab->At<CoolDownButton>("")->onClick.Add(this, [this, i] { ShowTab(TabId(i)); });
    tabs_[i].image = tab->At<Image>("");
    tabs_[i].panel = At(fmt::format("{}Panel", kTabs[i].object));
  }
  for (int id = 0; id < itemsTotalNum; ++id) {
    stockTexts_[id] = At<Text>(fmt::format("ItemsPanel/Items/{0}/{0}Num", kMaterials[id].object));
  }
  _keyBtnInfo = BindRecipe("PropPanel", "Key", &UIWindowSmeltShop::OnKeyBtnClick);
  _propBtnInfo = BindRecipe("PropPanel", "Prop", &UIWindowSmeltShop::OnPropBtnClick);
  _commonBtnInfo = BindRecipe("CharPanel", "Normal", &UIWindowSmeltShop::OnCommonBtnClick);
  _rareBtnInfo = BindRecipe("CharPanel", "Rare", &UIWindowSmeltShop::OnRareBtnClick);
  _charBtnInfo = BindRecipe("CharPanel", "Char", &UIWindowSmeltShop::OnCharBtnClick);
  _petsBtnInfo = BindRecipe("PetsPanel", "Pets", &UIWindowSmeltShop::OnPetsBtnClick);
}

// The recipe rows are laid out alike, so two names lead to all the parts: PropPanel and Key give
// PropPanel/KeyInfo, with three ingredient slots and KeyCoinCost. The cost object is both the
// price slot and the button that buys.
UIWindowSmeltShop::Recipe UIWindowSmeltShop::BindRecipe(std::string_view panel,
                                                        std::string_view name,
                                                        void (UIWindowSmeltShop::*onBuy)()) {
  const Ref<Object> row = At(fmt::format("{}/{}Info", panel, name));
  Recipe recipe;
  for (int slot = 0; slot < kIngredients; ++slot) {
    recipe[slot] =
        row->At<BtnItemsInfo>(fmt::format("ItemsLayout/ItemsInfoLayout/ItemsInfo{}", slot));
  }
  const Ref<Object> cost = row->At(fmt::format("{}CoinCost", name));
  recipe[kCostSlot] = cost->At<BtnItemsInfo>("");
  cost->At<CoolDownButton>("")->onClick.Add(this, onBuy);
  return recipe;
}

void UIWindowSmeltShop::LoadSprites() {
  for (int i = 0; i < kTabCount; ++i) {
    tabs_[i].white = SmeltSprite(fmt::format("tag_{}_white", kTabs[i].sprite));
    tabs_[i].grey = SmeltSprite(fmt::format("tag_{}_grey", kTabs[i].sprite));
  }
  for (int id = 0; id < itemsTotalNum; ++id) {
    _itemsPic[id] = SmeltSprite(fmt::format("icon_{}_grey", kMaterials[id].sprite));
  }
}

void UIWindowSmeltShop::InitValue() {
  _keyCount = Player()._keyCount;
  // A record without a turn starts from the sheet's first row: an id of 0 there gives turn 1,
  // which reads row 0.
  _keyTurnId = Player()._keyTurnID > 0 ? Player()._keyTurnID : Recipes()[0].id + 1;
  // Past the last turn there is no key recipe left, and turn 12 would read row 11, which is the
  // common character's.
  if (_keyTurnId <= kLastKeyTurn) ReadRecipe(_keyBtnInfo, _keyTurnId - 1);
  ReadRecipe(_propBtnInfo, kPropRow);
  ReadRecipe(_commonBtnInfo, kCommonRow);
  ReadRecipe(_rareBtnInfo, kRareRow);
  ReadRecipe(_charBtnInfo, kCharRow);
  ReadRecipe(_petsBtnInfo, kPetsRow);
}

void UIWindowSmeltShop::InitText() {
  _keyTurnId > kLastKeyTurn ? ShowKeysComplete() : ShowRecipe(_keyBtnInfo);
  for (const Recipe* recipe :
       {&_propBtnInfo, &_commonBtnInfo, &_rareBtnInfo, &_charBtnInfo, &_petsBtnInfo}) {
    ShowRecipe(*recipe);
  }
}

void UIWindowSmeltShop::ShowRecipe(const Recipe& recipe) {
  for (const Ref<BtnItemsInfo>& slot : recipe) {
    slot->_itemsNumText->text = std::to_string(slot->_itemsNum);
  }
  for (int i = 0; i < kIngredients; ++i) {
    BtnItemsInfo& slot = *recipe[i];
    // A negative id means that the recipe has no such ingredient: with ids 2, -1 and -1 only the
    // feather slot is shown. The check below also keeps at() from throwing on such an id.
    slot.object()->SetActive(slot._itemsID >= 0);
    if (slot._itemsID >= 0) slot._itemsImage->sprite = _itemsPic.at(slot._itemsID);
  }
}

void UIWindowSmeltShop::ShowKeysComplete() {
  const auto& [first, second, third, cost] = _keyBtnInfo;
  first->_itemsNumText->text = "已获取全部钥匙";
  // Only the picture is hidden in the first slot, since its text carries the message.
  first->_itemsImage->object()->SetActive(false);
  second->object()->SetActive(false);
  third->object()->SetActive(false);
  cost->_itemsNumText->text = "已集齐";
  cost->object()->At<CoolDownButton>("")->interactable = false;
}

void UIWindowSmeltShop::InitNumText() {
  for (int id = 0; id < itemsTotalNum; ++id) {
    stockTexts_[id]->text = fmt::format("x{}", MaterialStock(id));
  }
}

void UIWindowSmeltShop::ShowTab(TabId shown) {
  for (int i = 0; i < kTabCount; ++i) {
    const Tab& tab = tabs_[i];
    tab.panel->SetActive(i == shown);
    tab.image->sprite = i == shown ? tab.white : tab.grey;
    // The white and grey sprites may differ in size, so the image is fitted after the sprite is
    // set.
    tab.image->SetNativeSize();
  }
}

}  // namespace lumora

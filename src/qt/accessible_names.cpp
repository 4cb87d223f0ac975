#include "accessible_names.h"

#include "keys.h"
#include "text.h"

#include <array>

namespace lanyu::qt {

namespace {

using C = ControlId;

struct Naming {
    ControlId id;
    const char* name;
    const char* description;
};

// The boxes are focused again after every dialog and panel: their keys are on the status
// line and said on request (F11), not read each time.
constexpr const char* key_help = "F11按键提示";
constexpr const char* read_by_line = "上下方向键逐行阅读。";
constexpr const char* list_keys = "上下方向键选择，Tab键切换到说明和按钮，Esc键返回。";
constexpr const char* info_keys = "上下方向键逐行阅读，Esc键返回。";

// clang-format off
// control        name            the keys that act there (besides reading line by line)
constexpr std::array namings{
    Naming{C::文字编辑框, "场景", key_help},
    Naming{C::情节编辑框, "情节", "回车下一页，退格上一页"},
    Naming{C::战斗编辑框, "战斗", key_help},
    Naming{C::个人列表框, "个人信息", list_keys},
    Naming{C::个人编辑框, "个人信息说明", info_keys},
    Naming{C::物品列表框, "携带物品", list_keys},
    Naming{C::物品编辑框, "物品说明", info_keys},
    Naming{C::技能列表框, "所有技能", list_keys},
    Naming{C::技能编辑框, "技能说明", info_keys},
    Naming{C::武器列表框, "武器装备", list_keys},
    Naming{C::武器编辑框, "武器说明", info_keys},
    Naming{C::工具列表框, "通关道具", list_keys},
    Naming{C::工具编辑框, "道具说明", info_keys},
    Naming{C::敌人列表框, "敌人信息", list_keys},
    Naming{C::敌人编辑框, "敌人说明", info_keys},
    Naming{C::商品编辑框, "商品说明", info_keys},
    Naming{C::商品列表框, "商品列表", "上下方向键选择商品。"},
    Naming{C::数量编辑框, "购买数量", "输入要买的数量。"},
    Naming{C::注册编辑框, "人物", read_by_line},
    Naming{C::关于编辑框, "关于", read_by_line},
};
// clang-format on

// "服用(&F)" → "服用".
QString caption_name(const std::string& caption) {
    QString name = to_qstring(caption);
    const qsizetype open = name.indexOf(QStringLiteral("(&"));
    if (open >= 0) name.truncate(open);
    name.remove(u'&');
    return name.trimmed();
}

} // namespace

AccessibleName accessible_name(const Control& control) {
    for (const Naming& naming : namings)
        if (naming.id == control.id)
            return {QString::fromUtf8(naming.name), QString::fromUtf8(naming.description)};
    if (control.kind == ControlKind::button) {
        const char letter = mnemonic_letter(control.caption);
        return {caption_name(control.caption),
                letter ? QStringLiteral("Alt加%1").arg(QChar(letter).toUpper()) : QString()};
    }
    return {to_qstring(control_name(control.id)), {}};
}

} // namespace lanyu::qt

/*
 * Builds the item lists for the backstage combo boxes from fixed tables of survivor, hunter and
 * map names, each list led by a single-space blank item.
 */
#include "banpick/Catalogue.h"

namespace bp {

namespace {

// clang-format off
const char* const kSurvivors[] = {
    "fxj飞行家", "lldy拉拉队员", "jz记者", "zqj作曲家", "csj慈善家", "js1祭司", "jxs机械师", "kj空军",
    "kcxz昆虫学者", "kqxc哭泣小丑", "kty勘探员", "ls律师", "mn盲女", "df大副", "gds古董商", "hj画家",
    "jqs击球手", "js2教授", "bh病患", "mss魔术师", "mxj冒险家", "nz牛仔", "qf前锋", "qt囚徒",
    "rls入殓师", "smr守墓人", "tjs调酒师", "txs调香师", "wjs玩具商", "wn舞女", "xlxj心理学家", "xnh小女孩",
    "xsj小说家", "xye幸运儿", "xz先知", "yb佣兵", "yc邮差", "yd园丁", "yr野人", "ys医生",
    "zjyy杂技演员", "zss咒术师",
};

const char* const kHunters[] = {
    "gjyy歌剧演员", "syr守夜人", "akg爱哭鬼", "bb26号守卫", "cz厂长", "bs博士", "dkj雕刻家", "em噩梦",
    "fy疯眼", "hd红蝶", "hfr红夫人", "hyzz黄衣之主", "jk杰克", "jly记录员", "lt鹿头", "lxs蜡像师",
    "mznw梦之女巫", "nx孽蜥", "pl破轮", "sszh宿伞之魂", "st使徒", "sys摄影师", "xc小丑", "xtqj小提琴家",
    "yn渔女", "ys隐士", "zz蜘蛛",
};

const char* const kMaps[] = {
    "军工厂", "红教堂", "永眠镇", "里奥的回忆", "唐人街", "圣心医院", "湖景村", "月亮河公园", "不归林",
};
// clang-format on

template <std::size_t N> QStringList withBlank(const char* const (&items)[N])
{
    // The blank goes in first, so each table entry lands one index above its table position.
    QStringList list{QStringLiteral(" ")};
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

} // namespace

QStringList catalogueItems(ListId list)
{
    switch (list) {
    case ListId::Survivors:
        return withBlank(kSurvivors);
    case ListId::SurvivorsComposerFirst: {
        // The first two survivor ban lists carry the composer third and the reporter fourth.
        QStringList items = withBlank(kSurvivors);
        // With the blank at index 0, the table's third and fourth survivors sit at indices 3 and
        // 4; the swap exchanges just those two and leaves the rest in table order.
        items.swapItemsAt(3, 4);
        return items;
    }
    case ListId::Hunters:
        return withBlank(kHunters);
    case ListId::Maps:
        return withBlank(kMaps);
    case ListId::None:
        break;
    }
    return {};
}

} // namespace bp

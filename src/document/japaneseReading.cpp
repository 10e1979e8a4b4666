#include "document/japaneseReading.h"

#include "kanji/eucJp.h"
#include "kanji/jisCharacters.h"
#include "kanji/modKanji.h"

#include <QChar>

#include <bitset>
#include <optional>
#include <string_view>

namespace japaneseReading {
namespace {

using jisCharacters::Set;
using textEncoding::Encoding;

// The points are roughly how many times likelier (as a power of two) a
// character is in Japanese text than in bytes of another encoding read
// wrongly, which spread over the whole code space: hiragana and the common
// punctuation are far likelier, the kanji that school teaches first
// likelier, the other kanji of the first level about even, the second
// level's rarer.
constexpr int Hiragana = 5;
constexpr int CommonPunctuation = 4;
constexpr int Katakana = 3;
constexpr int SchoolKanji = 3;
constexpr int OtherPunctuation = 1;
constexpr int FullWidthLetter = 1;
constexpr int SecondLevelKanji = -2;
// A vendor's character (NEC's row 13, the IBM extensions), a JIS X 0212
// kanji, a character beyond the basic plane: real, but rare.
constexpr int Rare = -3;
// Read as UTF-16, a character that no JIS set holds.
constexpr int NotInJis = -6;
// A character of the private use area (Shift-JIS's user-defined rows).
constexpr int UserDefined = -8;
// A code that holds no character, and a control code: no text has them.
constexpr int Impossible = -16;

// Half-width punctuation this many characters after the last one is
// ordinary; closer, it is what EUC-JP's kana (A4 and A5 before each)
// look like read as Shift-JIS.
constexpr int PunctuationDistance = 3;

bool inRange(unsigned int value, unsigned int low, unsigned int high)
{
    return value >= low && value <= high;
}

// The kanji of the first level that school teaches in its first six years
// (the 1,026 of the 2020 curriculum), in JIS order: most kanji of any text.
constexpr char16_t SchoolKanjiList[] =
    u"愛悪圧安暗案以位囲委意易異移胃衣遺医井域育一茨印員因引飲院右宇羽雨運雲営映栄永泳"
    u"英衛液益駅円園延沿演遠塩央往応横王黄岡沖億屋恩温音下化仮何価加可夏家科果歌河火花"
    u"荷課貨過我画芽賀会解回快改械海灰界絵開階貝外害街各拡格確覚角閣革学楽額潟割活株寒"
    u"刊巻完官干幹感慣漢看管簡観間関館丸岸眼岩顔願危喜器基寄岐希揮机旗期機帰気汽季紀規"
    u"記貴起技疑義議客逆久休吸宮弓急救求泣球究級給旧牛去居挙許漁魚京供競共協境強教橋胸"
    u"興郷鏡業局曲極玉勤均禁筋近金銀九句区苦具空熊君訓群軍郡係兄型形径敬景系経計警軽芸"
    u"劇激欠決潔穴結血月件健券建憲検権犬研絹県見険験元原厳減源現言限個古呼固己庫戸故湖"
    u"五午後語誤護交候光公功効厚口向后好孝工幸広康校構港皇紅耕考航行講鉱鋼降香高号合刻"
    u"告国穀黒骨今困根混佐左差査砂座再最妻才採済災祭細菜裁際在材罪財坂阪崎埼作昨策桜冊"
    u"刷察札殺雑皿三参山散産算蚕賛酸残仕使司史四士始姉姿子市師志思指支枝止死氏私糸紙至"
    u"視詞詩試誌資飼歯事似児字寺持時次滋治磁示耳自辞鹿式識七失室質実舎写射捨社者謝車借"
    u"尺若弱主取守手種酒首受授樹収周宗就州修拾秋終習衆週集住十従縦重宿祝縮熟出術述春準"
    u"純順処初所暑署書諸助女序除傷勝商唱将小少承招昭松消焼照省章笑証象賞障上乗城場常情"
    u"条状蒸植織職色食信心新森深申真神臣親身進針人仁図垂推水数寸世制勢性成政整星晴正清"
    u"生盛精聖声製西誠青静税席昔石積績責赤切接折設節説雪絶舌先千宣専川戦泉浅洗染線船選"
    u"銭前善然全祖素組創倉奏層想操早巣争相窓総草装走送像増臓蔵造側則息束測足速属族続卒"
    u"存孫尊損村他多太打体対帯待態貸退隊代台大第題宅達谷単担探炭短誕団断暖段男談値知地"
    u"池置築竹茶着中仲宙忠昼柱注虫著貯丁兆帳庁張朝潮町腸調長頂鳥直賃追痛通低停定底庭弟"
    u"提程敵的笛適鉄典天展店転点伝田電徒登都努度土党冬刀島投東湯灯当等答糖統討豆頭働動"
    u"同堂導童道銅得徳特毒独読栃届奈内縄南難二肉日乳入任認熱年念燃納能脳農波派破馬俳拝"
    u"敗背肺配倍梅買売博白麦箱畑八発判半反板版犯班飯晩番否悲批比皮秘肥費非飛備美鼻必筆"
    u"媛百俵標氷票表評病秒品貧不付夫婦富布府父負阜武部風副復服福腹複仏物分奮粉文聞兵平"
    u"並閉陛米別変片編辺返便勉弁保歩補墓暮母包報宝放方法訪豊亡忘暴望棒貿防北牧本妹枚毎"
    u"幕末万満味未密脈民務夢無名命明盟迷鳴綿面模毛木目問門夜野矢役約薬訳油輸優勇友有由"
    u"遊郵夕予余預幼容曜様洋用羊葉要陽養欲浴翌来落乱卵覧利梨理裏里陸律率立略流留旅両料"
    u"良量領力緑林臨輪類令例冷礼歴列練連路労朗老六録論和話";

constexpr int FirstKanjiRow = 16;
constexpr int LastFirstLevelRow = 47;
constexpr int Cells = 94;

// Which codes of the first level hold a kanji of the list, by
// (row - 16) * 94 + cell - 1.
using FirstLevelSet = std::bitset<(LastFirstLevelRow - FirstKanjiRow + 1) * Cells>;

const FirstLevelSet& schoolKanji()
{
    static const FirstLevelSet set = [] {
        FirstLevelSet codes;
        for (const char16_t kanji : std::u16string_view(SchoolKanjiList)) {
            const std::optional<jisCharacters::Code> code = jisCharacters::codeOf(kanji);
            const int row = code ? code->first - 0x20 : 0;
            if (inRange(row, FirstKanjiRow, LastFirstLevelRow))
                codes.set((row - FirstKanjiRow) * Cells + code->second - 0x21);
        }
        return codes;
    }();
    return set;
}

// The points of a JIS X 0208 code (row and cell from 1) that holds a
// character.
int jis0208Points(int row, int cell)
{
    if (row == 1) {
        // The ideographic space, 、。，．・：；？！, 々, ー, …, the parentheses
        // and the corner and lenticular brackets.
        const bool common = cell <= 10 || cell == 25 || cell == 28 || cell == 36 || cell == 42 ||
                            cell == 43 || inRange(cell, 54, 59);
        return common ? CommonPunctuation : OtherPunctuation;
    }
    if (row == 3)
        return FullWidthLetter;
    if (row == 4)
        return Hiragana;
    if (row == 5)
        return Katakana;
    if (inRange(row, FirstKanjiRow, LastFirstLevelRow))
        return schoolKanji().test((row - FirstKanjiRow) * Cells + cell - 1) ? SchoolKanji : 0;
    if (inRange(row, LastFirstLevelRow + 1, 84))
        return SecondLevelKanji;
    if (row == 13 || inRange(row, 89, 92))
        return Rare; // NEC's and the NEC-selected IBM characters
    return 0;        // symbols, Greek, Cyrillic, box drawing
}

// Adds up the points of a reading, character by character.
class Points {
public:
    int total() const { return m_total; }

    void ascii(unsigned int byte)
    {
        const bool control =
            (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\f' && byte != '\r') ||
            byte == 0x7F;
        add(control ? Impossible : 0);
    }

    // A code of a JIS set, its bytes without the high bit.
    void jis(Set set, unsigned char first, unsigned char second)
    {
        if (!jisCharacters::characterAt(set, first, second))
            add(Impossible);
        else if (set == Set::Jis0212)
            add(Rare);
        else
            add(jis0208Points(first - 0x20, second - 0x20));
    }

    // A half-width katakana, as its Shift-JIS byte 0xA1–0xDF.
    void halfWidth(unsigned char byte)
    {
        const unsigned char previous = m_halfWidth;
        const bool afterKana = previous >= 0xA6;
        int points = 0; // a letter: as likely as not
        if (byte <= 0xA5) {
            points = m_sincePunctuation < PunctuationDistance ? -4 : 0;
            m_sincePunctuation = 0;
        } else if (byte == 0xDE) {
            // ﾞ after ｳ, ｶ–ﾄ, ﾊ–ﾎ.
            const bool voiced =
                previous == 0xB3 || inRange(previous, 0xB6, 0xC4) || inRange(previous, 0xCA, 0xCE);
            points = voiced ? 2 : -6;
        } else if (byte == 0xDF) {
            points = inRange(previous, 0xCA, 0xCE) ? 2 : -6; // ﾟ after ﾊ–ﾎ
        } else if (inRange(byte, 0xA7, 0xB0)) {
            points = afterKana ? 1 : -6; // ｧ–ｯ and ｰ after a kana
        }
        m_total += points;
        m_halfWidth = byte;
        ++m_sincePunctuation;
    }

    // Any character but a half-width katakana, by its points.
    void add(int points)
    {
        m_total += points;
        m_halfWidth = 0;
        ++m_sincePunctuation;
    }

    // A character read as UTF-16.
    void codePoint(char32_t c)
    {
        if (c < 0x80) {
            ascii(c);
            return;
        }
        if (const std::optional<jisCharacters::Code> code = jisCharacters::codeOf(c)) {
            if (code->set == Set::Katakana)
                halfWidth(code->first + 0x80);
            else
                jis(code->set, code->first, code->second);
            return;
        }
        if (c > 0xFFFF)
            add(Rare);
        else if (inRange(c, 0xE000, 0xF8FF))
            add(UserDefined);
        else if (c < 0xA0 || QChar::category(c) == QChar::Other_NotAssigned)
            add(Impossible);
        else
            add(NotInJis);
    }

private:
    int m_total = 0;
    unsigned char m_halfWidth = 0; // the half-width katakana just before, or 0
    int m_sincePunctuation = PunctuationDistance;
};

// A two-byte Shift-JIS code: its JIS code, the user-defined rows (F0–F9)
// or the IBM extensions (FA40–FC4B).
void shiftJisCode(Points& points, unsigned char lead, unsigned char trail)
{
    if (inRange(lead, 0xF0, 0xF9)) {
        points.add(UserDefined);
        return;
    }
    if (lead >= 0xFA) {
        points.add(lead < 0xFC || trail <= 0x4B ? Rare : Impossible);
        return;
    }
    // Each lead byte holds two rows: the trail bytes 0x40–0x9E the odd one,
    // 0x9F–0xFC the even one.
    const int pair = lead < 0xA0 ? lead - 0x81 : lead - 0xC1;
    const bool odd = trail < 0x9F;
    const int row = 2 * pair + (odd ? 1 : 2);
    const int cell = odd ? trail - (trail >= 0x80 ? 0x40 : 0x3F) : trail - 0x9E;
    points.jis(Set::Jis0208, static_cast<unsigned char>(row + 0x20),
               static_cast<unsigned char>(cell + 0x20));
}

int shiftJis(const unsigned char* p, const unsigned char* end)
{
    Points points;
    while (p != end) {
        const unsigned char byte = *p++;
        if (byte < 0x80)
            points.ascii(byte);
        else if (inRange(byte, 0xA1, 0xDF))
            points.halfWidth(byte);
        else if (modKanji::IsStrictLead(byte) && p != end && modKanji::IsValidTrail(*p))
            shiftJisCode(points, byte, *p++);
        else
            points.add(Impossible);
    }
    return points.total();
}

int eucJp(const unsigned char* p, const unsigned char* end)
{
    Points points;
    while (p != end) {
        const unsigned char byte = *p++;
        if (byte < 0x80) {
            points.ascii(byte);
        } else if (byte == 0x8E && p != end && inRange(*p, 0xA1, 0xDF)) {
            points.halfWidth(*p++);
        } else if (byte == 0x8F && end - p >= 2 && eucJp::isCodeByte(p[0]) &&
                   eucJp::isCodeByte(p[1])) {
            points.jis(Set::Jis0212, p[0] & 0x7F, p[1] & 0x7F);
            p += 2;
        } else if (eucJp::isCodeByte(byte) && p != end && eucJp::isCodeByte(*p)) {
            points.jis(Set::Jis0208, byte & 0x7F, *p++ & 0x7F);
        } else {
            points.add(Impossible);
        }
    }
    return points.total();
}

int utf16(const unsigned char* p, const unsigned char* end, bool bigEndian)
{
    Points points;
    const auto unitAt = [bigEndian](const unsigned char* q) {
        return bigEndian ? char32_t(q[0] << 8 | q[1]) : char32_t(q[1] << 8 | q[0]);
    };
    while (end - p >= 2) {
        const char32_t unit = unitAt(p);
        p += 2;
        if (QChar::isHighSurrogate(unit) && end - p >= 2 && QChar::isLowSurrogate(unitAt(p))) {
            points.codePoint(QChar::surrogateToUcs4(char16_t(unit), char16_t(unitAt(p))));
            p += 2;
        } else if (QChar::isSurrogate(unit)) {
            points.add(Impossible);
        } else {
            points.codePoint(unit);
        }
    }
    return points.total();
}

} // namespace

int score(QByteArrayView bytes, Encoding encoding)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = p + bytes.size();
    switch (encoding) {
    case Encoding::ShiftJis:
        return shiftJis(p, end);
    case Encoding::EucJp:
        return eucJp(p, end);
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        return utf16(p, end, encoding == Encoding::Utf16Be);
    case Encoding::Iso2022Jp:
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
        break;
    }
    return 0;
}

} // namespace japaneseReading

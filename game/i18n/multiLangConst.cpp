/*
 * Supplies label texts that need no file to be read. kRows holds them by key, with one cell per
 * language, while a lookup starts from the language, so BuildTable turns the rows round into
 * language, then key, then text. LangMap has this done once, on its first call, and keeps the
 * result; GetValue searches it and hands out a copy. A language or key that is not found gives no
 * value instead of an English substitute, which lets multiLangHandler leave the label's words as
 * they are.
 */
#include "game/i18n/multiLangConst.h"

#include <array>
#include <cstddef>

#include "game/state/LanguageNames.h"

namespace game {
namespace {

// One key with its texts. A cell carries no language name: its position alone ties it to
// kLanguageNames, so a cell left out in the middle shifts all later ones to the wrong language,
// and reordering the names means reordering every row. For the key "Yes", cell 2 is "Ja" for
// German and cell 11 is "はい" for Japanese. Too many cells do not compile; too few compile and
// leave null pointers at the end, which BuildTable skips.
struct Row {
  // Compared exactly, upper and lower case included. It has to equal the label's LangKey, or its
  // node name when LangKey is empty.
  const char* key;
  /// In the order of kLanguageNames: English, Spanish, German, Portuguese, French, Italian, Polish,
  /// Dutch, Hungarian, Czech, Arabic, Japanese, Korean, Hindi, Russian, Thai, Vietnamese.
  std::array<const char*, kLanguageNames.size()> texts;
};

// Arabic is written in logical order: the text renderer joins and orders it. French puts a no-break
// space before "?" and "!". The key "Epxert" is spelt as the labels name it.
const Row kRows[] = {
    {"loading",
     {"Loading", "Cargando", "Laden", "Carregando", "Chargement", "Caricamento", "Ładowanie", "Laden", "Betöltés",
      "Načítání", "جارٍ التحميل", "読み込み中", "로딩 중", "लोड हो रहा है", "Загрузка", "กำลังโหลด", "Đang tải"}},
    {"Level",
     {"Level", "Nivel", "Level", "Nível", "Niveau", "Livello", "Poziom", "Level", "Szint", "Úroveň", "المستوى", "レベル",
      "레벨", "स्तर", "Уровень", "ระดับ", "Cấp độ"}},
    {"Epxert",
     {"Expert", "Experto", "Experte", "Especialista", "Expert", "Esperto", "Ekspert", "Expert", "Szakértő", "Expert",
      "خبير", "エキスパート", "전문가", "विशेषज्ञ", "Эксперт", "ผู้เชี่ยวชาญ", "Chuyên gia"}},
    {"quit",
     {"Do you really want to quit?", "¿De verdad quieres salir del juego?", "Willst du das Spiel wirklich beenden?",
      "Você quer mesmo sair do jogo?", "Veux-tu vraiment quitter le jeu\u00a0?", "Vuoi davvero uscire dal gioco?",
      "Czy na pewno chcesz wyjść z gry?", "Wil je het spel echt afsluiten?", "Biztosan ki akarsz lépni a játékból?",
      "Opravdu chceš hru ukončit?", "هل تريد حقًا الخروج من اللعبة؟", "本当にゲームを終了しますか？",
      "정말 게임을 종료하시겠습니까?", "क्या आप सच में गेम छोड़ना चाहते हैं?", "Вы действительно хотите выйти из игры?",
      "คุณต้องการออกจากเกมจริงหรือไม่?", "Bạn có thực sự muốn thoát trò chơi không?"}},
    {"Contact",
     {"Contact", "Contacto", "Kontakt", "Contato", "Contact", "Contatti", "Kontakt", "Contact", "Kapcsolat", "Kontakt",
      "اتصل بنا", "お問い合わせ", "문의하기", "संपर्क करें", "Связаться с нами", "ติดต่อเรา", "Liên hệ"}},
    {"Language",
     {"Language", "Idioma", "Sprache", "Idioma", "Langue", "Lingua", "Język", "Taal", "Nyelv", "Jazyk", "اللغة", "言語",
      "언어", "भाषा", "Язык", "ภาษา", "Ngôn ngữ"}},
    {"privacy",
     {"Privacy Policy", "Política de privacidad", "Datenschutzerklärung", "Política de privacidade",
      "Politique de confidentialité", "Informativa sulla privacy", "Polityka prywatności", "Privacybeleid",
      "Adatvédelmi irányelvek", "Zásady ochrany osobních údajů", "سياسة الخصوصية", "プライバシーポリシー",
      "개인정보 처리방침", "गोपनीयता नीति", "Политика конфиденциальности", "นโยบายความเป็นส่วนตัว",
      "Chính sách quyền riêng tư"}},
    {"Get10",
     {"<color=#3a3733>Get </color><color=#bd2800>15</color>", "<color=#3a3733>Obtén </color><color=#bd2800>15</color>",
      "<color=#3a3733>Hol dir </color><color=#bd2800>15</color>",
      "<color=#3a3733>Ganhe </color><color=#bd2800>15</color>",
      "<color=#3a3733>Obtiens </color><color=#bd2800>15</color>",
      "<color=#3a3733>Ottieni </color><color=#bd2800>15</color>",
      "<color=#3a3733>Zdobądź </color><color=#bd2800>15</color>",
      "<color=#3a3733>Krijg </color><color=#bd2800>15</color>",
      "<color=#3a3733>Kapj </color><color=#bd2800>15</color><color=#3a3733>-öt</color>",
      "<color=#3a3733>Získej </color><color=#bd2800>15</color>",
      "<color=#3a3733>احصل على </color><color=#bd2800>15</color>",
      "<color=#bd2800>15</color><color=#3a3733>個ゲット</color>",
      "<color=#bd2800>15</color><color=#3a3733>개 받기</color>",
      "<color=#bd2800>15</color><color=#3a3733> पाएँ</color>",
      "<color=#3a3733>Получи </color><color=#bd2800>15</color>",
      "<color=#3a3733>รับ </color><color=#bd2800>15</color>",
      "<color=#3a3733>Nhận </color><color=#bd2800>15</color>"}},
    {"ADSFree",
     {"<color=#3a3733><size=60>ADS FREE</size></color>", "<color=#3a3733><size=60>Quitar anuncios</size></color>",
      "<color=#3a3733><size=60>Keine Werbung</size></color>",
      "<color=#3a3733><size=60>Remover anúncios</size></color>",
      "<color=#3a3733><size=60>Sans pub</size></color>", "<color=#3a3733><size=60>Rimuovi annunci</size></color>",
      "<color=#3a3733><size=60>Usuń reklamy</size></color>",
      "<color=#3a3733><size=60>Geen advertenties</size></color>",
      "<color=#3a3733><size=60>Reklámmentes</size></color>", "<color=#3a3733><size=60>Bez reklam</size></color>",
      "<color=#3a3733><size=60>بدون إعلانات</size></color>", "<color=#3a3733><size=60>広告なし</size></color>",
      "<color=#3a3733><size=60>광고 제거</size></color>", "<color=#3a3733><size=60>विज्ञापन-मुक्त</size></color>",
      "<color=#3a3733><size=60>Без рекламы</size></color>", "<color=#3a3733><size=60>ไม่มีโฆษณา</size></color>",
      "<color=#3a3733><size=60>Không quảng cáo</size></color>"}},
    {"Rate",
     {"What do you think of the game?", "¿Qué te parece el juego?", "Was hältst du von dem Spiel?",
      "O que você acha do jogo?", "Que penses-tu du jeu\u00a0?", "Cosa ne pensi del gioco?", "Co sądzisz o grze?",
      "Wat vind je van het spel?", "Mit gondolsz a játékról?", "Co si myslíš o hře?", "ما رأيك في اللعبة؟",
      "このゲームはいかがですか？", "이 게임 어떠세요?", "आपको यह गेम कैसा लगा?", "Как вам игра?",
      "คุณคิดอย่างไรกับเกมนี้?", "Bạn thấy trò chơi này thế nào?"}},
    {"Package-",
     {"Package-", "Capítulo-", "Kapitel-", "Capítulo-", "Chapitre-", "Capitolo-", "Rozdział-", "Hoofdstuk-",
      "Fejezet-", "Kapitola-", "الفصل-", "チャプター-", "챕터-", "अध्याय-", "Глава-", "บทที่-", "Chương-"}},
    {"Yes",
     {"Yes", "Sí", "Ja", "Sim", "Oui", "Sì", "Tak", "Ja", "Igen", "Ano", "نعم", "はい", "예", "हाँ", "Да", "ใช่", "Có"}},
    {"No",
     {"No", "No", "Nein", "Não", "Non", "No", "Nie", "Nee", "Nem", "Ne", "لا", "いいえ", "아니요", "नहीं", "Нет", "ไม่",
      "Không"}},
    {"dailytest",
     {"Pick your daily gift!", "¡Elige tu regalo diario!", "Wähle dein tägliches Geschenk!",
      "Escolha seu presente diário!", "Choisis ton cadeau du jour\u00a0!", "Scegli il tuo regalo giornaliero!",
      "Wybierz swój codzienny prezent!", "Kies je dagelijkse cadeau!", "Válaszd ki a napi ajándékodat!",
      "Vyber si svůj denní dárek!", "اختر هديتك اليومية!", "今日のプレゼントを選ぼう！", "오늘의 선물을 고르세요!",
      "अपना दैनिक उपहार चुनें!", "Выбери свой ежедневный подарок!", "เลือกของขวัญประจำวันของคุณ!",
      "Chọn quà hằng ngày của bạn!"}},
    {"levelRate",
     {"Do you like this level?", "¿Te gusta este nivel?", "Magst du dieses Level?", "Você gosta deste nível?",
      "Aimes-tu ce niveau\u00a0?", "Ti piace questo livello?", "Podoba ci się ten poziom?", "Vind je dit level leuk?",
      "Tetszik ez a szint?", "Líbí se ti tato úroveň?", "هل أعجبك هذا المستوى؟", "このレベルは気に入りましたか？",
      "이 레벨이 마음에 드세요?", "क्या आपको यह स्तर पसंद आया?", "Вам нравится этот уровень?", "คุณชอบด่านนี้ไหม?",
      "Bạn có thích cấp độ này không?"}},
    {"feedback",
     {"Thank you for your feedback!", "¡Gracias por tus comentarios!", "Vielen Dank für dein Feedback!",
      "Obrigado pelo seu feedback!", "Merci pour ton avis\u00a0!", "Grazie per il tuo feedback!", "Dziękujemy za opinię!",
      "Bedankt voor je feedback!", "Köszönjük a visszajelzést!", "Děkujeme za zpětnou vazbu!", "شكرًا على ملاحظاتك!",
      "フィードバックありがとうございます！", "의견을 보내 주셔서 감사합니다!", "आपकी प्रतिक्रिया के लिए धन्यवाद!",
      "Спасибо за отзыв!", "ขอบคุณสำหรับความคิดเห็นของคุณ!", "Cảm ơn phản hồi của bạn!"}},
    {"Skip",
     {"Skip", "Omitir", "Überspringen", "Pular", "Passer", "Salta", "Pomiń", "Overslaan", "Kihagyás", "Přeskočit",
      "تخطي", "スキップ", "건너뛰기", "छोड़ें", "Пропустить", "ข้าม", "Bỏ qua"}},
    {"TrainingScore",
     {"Brain Training Score", "Puntuación de entrenamiento cerebral", "Gehirntraining-Punktzahl",
      "Pontuação de treinamento cerebral", "Score d'entraînement cérébral", "Punteggio di allenamento mentale",
      "Wynik treningu mózgu", "Score hersentraining", "Agytorna-pontszám", "Skóre tréninku mozku",
      "نتيجة تدريب الدماغ", "脳トレスコア", "두뇌 훈련 점수", "ब्रेन ट्रेनिंग स्कोर", "Результат тренировки мозга",
      "คะแนนฝึกสมอง", "Điểm luyện trí não"}},
};

// Files each cell under its language: from the row "Package-", cell 2 becomes
// table["German"]["Package-"] = "Kapitel-" and cell 4 becomes table["French"]["Package-"] =
// "Chapitre-". The characters are copied into strings, so the table owns its texts. If two rows
// had the same key, the later row's texts would replace the earlier ones, the reverse of
// LanguageService::Strings, where the first stays.
multiLangConst::Table BuildTable() {
  multiLangConst::Table table;
  for (const Row& row : kRows) {
    // One index picks both the language name and the cell; the two arrays have the same size by
    // declaration, so neither is read past its end.
    for (size_t i = 0; i < kLanguageNames.size(); ++i) {
      // A missing cell leaves the key out, so the label keeps its own text.
      if (row.texts[i] && *row.texts[i]) table[std::string(kLanguageNames[i])][row.key] = row.texts[i];
    }
  }
  return table;
}

}  // namespace

// The table is shared and does not change once built, so callers can hold on to the reference and
// several threads can read it at the same time.
const multiLangConst::Table& multiLangConst::LangMap() {
  // Built when a call first reaches this line, not at program start. C++ lets one thread build it
  // while others wait, and later calls skip the work.
  static const Table table = BuildTable();
  return table;
}

// Looks up the language first, then the key within it. Colour and size tags come back as part of
// the text. "Japanese" with "Skip" gives "スキップ"; "Japanese" with "skip" gives nothing.
std::optional<std::string> multiLangConst::GetValue(const std::string& language, const std::string& key) {
  const Table& table = LangMap();
  const auto texts = table.find(language);
  // Has to come before texts is used, since an end iterator must not be followed.
  if (texts == table.end()) return std::nullopt;
  const auto text = texts->second.find(key);
  // No other language is tried here: what to show for a missing key is left to the caller.
  if (text == texts->second.end()) return std::nullopt;
  return text->second;
}

}  // namespace game

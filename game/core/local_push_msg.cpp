/*
 * Holds the reminder texts, one fixed table per supported language, and turns two of them into
 * timed entries for the framework's notification list. The device's language picks the table, a
 * shuffled list of row numbers picks two distinct rows, and each row goes into the list with a due
 * time counted from a single reading of the local clock. The tables are compile-time constants
 * that live as long as the program, so spans and views into them stay valid. The framework's list
 * is appended to here and not emptied.
 */
#include "game/core/local_push_msg.h"

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "framework/core/mobile_notification_register.h"
#include "framework/ui/collection_extensions.h"

#include <chrono>
#include <numeric>

namespace
{

using Message = LocalPushMsg::Message;
using Table = std::array<Message, LocalPushMsg::kMessageCount>;

// The fallback table, so it must stay complete. A row is a title and then a body, and the row
// count is fixed by kMessageCount: one row too many does not compile, but one too few does, and
// the missing row is then an empty title and body that the shuffle can still draw. A change of
// kMessageCount therefore means a change in every table.
constexpr Table kEnglish{{
    {"☕ How about a cup of coffee? ☕", "Americano for you, latte for you!"},
    {"It's time to charge caffeine!", "You'll love it! 💯💯💯"},
    {"🤔Customers are waiting", "Sell a variety of drinks"},
    {"Do you want some coffee?", "💚 Make em' yourself!"},
    {"Do you like coffee?", "Yes! Oh Yeah! Wow! Yesss😍💜💙"},
    {"Boss, the staff are dozing off", "Is it even possible?"},
    {"❤ Your cafe is so pretty!", "💚 Make em' yourself!"},
    {"The latte tastes weird💩", "Can you do it better?💔💔"},
    {"Want to know the secret of coffee?", "Let's meet at your cafe😋🤔"},
    {"😒There's a terrible customer😒", "You know what to do! ✅"},
    {"Guests are swarming in!!", "Boss, plz help the staff"},
    {"It's your 👏Star Ducks👏", "Manage your own coffee shop!"},
    {"It's your 👏Pumpkin Donut👏", "Manage your own coffee shop!"},
    {"It's your 👏MaCafe👏", "Manage your own coffee shop!"},
    {"It's your 👏Blue Cup👏", "Manage your own coffee shop!"},
    {"Be the owner of caffeine empire💛", "Start running your own coffee shop"},
    {"I love coffee 😎", "I love to sell it in my coffee shop!!"},
}};

// Row k carries the same message as row k of kEnglish, so row 4 asks in both whether the reader
// likes coffee. Keeping the order makes the tables easy to compare; no code here depends on it, as
// a run reads a single table.
constexpr Table kFrench{{
    {"☕ Que diriez-vous d'une tasse de café ? ☕", "Americano pour vous, latte pour vous !"},
    {"C'est l'heure de faire le plein de caféine !", "Vous allez adorer ! 💯💯💯"},
    {"🤔Des clients attendent", "Vendez toutes sortes de boissons"},
    {"Envie d'un café ?", "💚 Faites-le vous-même !"},
    {"Vous aimez le café ?", "Oui ! Oh ouais ! Waouh ! Ouiii😍💜💙"},
    {"Patron, le personnel somnole", "Est-ce seulement possible ?"},
    {"❤ Votre café est si joli !", "💚 Faites-le vous-même !"},
    {"Le latte a un goût bizarre💩", "Pouvez-vous faire mieux ?💔💔"},
    {"Envie de connaître le secret du café ?", "Rendez-vous dans votre café😋🤔"},
    {"😒Il y a un client épouvantable😒", "Vous savez quoi faire ! ✅"},
    {"Les clients affluent !!", "Patron, aidez le personnel svp"},
    {"Voici votre 👏Star Ducks👏", "Gérez votre propre café !"},
    {"Voici votre 👏Pumpkin Donut👏", "Gérez votre propre café !"},
    {"Voici votre 👏MaCafe👏", "Gérez votre propre café !"},
    {"Voici votre 👏Blue Cup👏", "Gérez votre propre café !"},
    {"Devenez le maître d'un empire de la caféine💛", "Lancez votre propre café"},
    {"J'adore le café 😎", "J'adore le vendre dans mon café !!"},
}};

constexpr Table kGerman{{
    {"☕ Wie wäre es mit einer Tasse Kaffee? ☕", "Americano für dich, Latte für dich!"},
    {"Zeit, Koffein zu tanken!", "Du wirst es lieben! 💯💯💯"},
    {"🤔Kunden warten", "Verkaufe viele verschiedene Getränke"},
    {"Lust auf einen Kaffee?", "💚 Mach ihn selbst!"},
    {"Magst du Kaffee?", "Ja! Oh yeah! Wow! Jaaa😍💜💙"},
    {"Chef, das Personal döst ein", "Ist das überhaupt möglich?"},
    {"❤ Dein Café ist so hübsch!", "💚 Mach ihn selbst!"},
    {"Der Latte schmeckt komisch💩", "Kannst du es besser?💔💔"},
    {"Willst du das Geheimnis des Kaffees kennen?", "Treffen wir uns in deinem Café😋🤔"},
    {"😒Da ist ein schrecklicher Kunde😒", "Du weißt, was zu tun ist! ✅"},
    {"Die Gäste strömen herein!!", "Chef, bitte hilf dem Personal"},
    {"Das ist dein 👏Star Ducks👏", "Führe dein eigenes Café!"},
    {"Das ist dein 👏Pumpkin Donut👏", "Führe dein eigenes Café!"},
    {"Das ist dein 👏MaCafe👏", "Führe dein eigenes Café!"},
    {"Das ist dein 👏Blue Cup👏", "Führe dein eigenes Café!"},
    {"Werde Herr eines Koffein-Imperiums💛", "Eröffne dein eigenes Café"},
    {"Ich liebe Kaffee 😎", "Ich verkaufe ihn so gern in meinem Café!!"},
}};

constexpr Table kJapanese{{
    {"☕コーヒーはいかがですか？ ☕", "アメリカーノとラテが用意されています。"},
    {"カフェインチャージの時間です！", "きっと気に入りますよ！💯💯💯"},
    {"🤔お客さんが待っています", "いろいろなドリンクを売りましょう"},
    {"コーヒーはいかが？", "💚 自分で淹れてみよう！"},
    {"コーヒーは好きですか？", "はい！オーイエー！ワオ！イエース😍💜💙"},
    {"店長、スタッフが居眠りしています", "そんなことってある？"},
    {"❤ あなたのカフェ、とってもかわいい！", "💚 自分で淹れてみよう！"},
    {"ラテの味がおかしい💩", "もっと上手に作れますか？💔💔"},
    {"コーヒーの秘密を知りたい？", "あなたのカフェで会いましょう😋🤔"},
    {"😒ひどいお客さんが来ました😒", "どうすればいいか分かりますよね！✅"},
    {"お客さんが押し寄せています！！", "店長、スタッフを助けてください"},
    {"あなたの👏Star Ducks👏です", "自分だけのコーヒーショップを経営しよう！"},
    {"あなたの👏Pumpkin Donut👏です", "自分だけのコーヒーショップを経営しよう！"},
    {"あなたの👏MaCafe👏です", "自分だけのコーヒーショップを経営しよう！"},
    {"あなたの👏Blue Cup👏です", "自分だけのコーヒーショップを経営しよう！"},
    {"カフェイン帝国のオーナーになろう💛", "自分のコーヒーショップを始めよう"},
    {"コーヒー大好き 😎", "自分のコーヒーショップで売るのが大好き！！"},
}};

constexpr Table kKorean{{
    {"☕커피 한 잔 어때요? ☕", "아메리카노와 라떼가 준비되어 있어요!"},
    {"카페인을 충전할 시간이에요!", "분명 마음에 들 거예요! 💯💯💯"},
    {"🤔손님들이 기다리고 있어요", "다양한 음료를 팔아 보세요"},
    {"커피 한 잔 하실래요?", "💚 직접 만들어 보세요!"},
    {"커피 좋아하세요?", "네! 오 예! 와! 좋아요😍💜💙"},
    {"사장님, 직원들이 졸고 있어요", "이게 말이 되나요?"},
    {"❤ 사장님 카페 정말 예뻐요!", "💚 직접 만들어 보세요!"},
    {"라떼 맛이 이상해요💩", "더 잘 만들 수 있나요?💔💔"},
    {"커피의 비밀을 알고 싶나요?", "사장님 카페에서 만나요😋🤔"},
    {"😒진상 손님이 왔어요😒", "어떻게 해야 할지 아시죠! ✅"},
    {"손님들이 몰려와요!!", "사장님, 직원들을 도와주세요"},
    {"당신의 👏Star Ducks👏예요", "나만의 커피숍을 운영해 보세요!"},
    {"당신의 👏Pumpkin Donuts👏예요", "나만의 커피숍을 운영해 보세요!"},
    {"당신의 👏MaCafe👏예요", "나만의 커피숍을 운영해 보세요!"},
    {"당신의 👏Blue Cup👏이에요", "나만의 커피숍을 운영해 보세요!"},
    {"카페인 제국의 주인이 되어 보세요💛", "나만의 커피숍을 시작해 보세요"},
    {"커피가 정말 좋아요 😎", "내 커피숍에서 파는 게 정말 좋아요!!"},
}};

constexpr Table kPortuguese{{
    {"☕ Que tal uma xícara de café? ☕", "Americano e latte estão prontos"},
    {"Hora de recarregar a cafeína!", "Você vai adorar! 💯💯💯"},
    {"🤔Os clientes estão esperando", "Venda uma variedade de bebidas"},
    {"Quer um pouco de café?", "💚 Faça você mesmo!"},
    {"Você gosta de café?", "Sim! Oh yeah! Uau! Siiim😍💜💙"},
    {"Chefe, a equipe está cochilando", "Isso é mesmo possível?"},
    {"❤ Seu café é tão bonito!", "💚 Faça você mesmo!"},
    {"O latte está com um gosto estranho💩", "Você consegue fazer melhor?💔💔"},
    {"Quer saber o segredo do café?", "Vamos nos encontrar no seu café😋🤔"},
    {"😒Tem um cliente terrível😒", "Você sabe o que fazer! ✅"},
    {"Os clientes estão chegando em massa!!", "Chefe, por favor, ajude a equipe"},
    {"É o seu 👏Star Ducks👏", "Administre sua própria cafeteria!"},
    {"É o seu 👏Pumpkin Donut👏", "Administre sua própria cafeteria!"},
    {"É o seu 👏MaCafe👏", "Administre sua própria cafeteria!"},
    {"É o seu 👏Blue Cup👏", "Administre sua própria cafeteria!"},
    {"Seja o dono de um império da cafeína💛", "Comece a administrar sua própria cafeteria"},
    {"Eu amo café 😎", "Eu amo vendê-lo na minha cafeteria!!"},
}};

// Used for ChineseTraditional alone. Another Chinese setting, if the enum has one, matches no case
// in MessagesOf and reads English.
constexpr Table kChineseTraditional{{
    {"☕ 來杯咖啡怎麼樣？ ☕", "美式咖啡適合你，拿鐵適合你！"},
    {"該補充咖啡因了！", "你一定會愛上的！💯💯💯"},
    {"🤔客人正在等待", "販賣各式各樣的飲品"},
    {"想來點咖啡嗎？", "💚 自己動手做吧！"},
    {"你喜歡咖啡嗎？", "喜歡！喔耶！哇！好喜歡😍💜💙"},
    {"老闆，員工在打瞌睡", "這怎麼可能？"},
    {"❤ 你的咖啡廳好漂亮！", "💚 自己動手做吧！"},
    {"拿鐵的味道怪怪的💩", "你能做得更好嗎？💔💔"},
    {"想知道咖啡的秘密嗎？", "在你的咖啡廳見面吧😋🤔"},
    {"😒來了一位難搞的客人😒", "你知道該怎麼做！✅"},
    {"客人蜂擁而至！！", "老闆，請幫幫員工"},
    {"這是你的👏Star Ducks👏", "經營你自己的咖啡店！"},
    {"這是你的👏Pumpkin Donut👏", "經營你自己的咖啡店！"},
    {"這是你的👏MaCafe👏", "經營你自己的咖啡店！"},
    {"這是你的👏Blue Cup👏", "經營你自己的咖啡店！"},
    {"成為咖啡因帝國的主人💛", "開始經營你自己的咖啡店"},
    {"我愛咖啡 😎", "我愛在我的咖啡店賣咖啡！！"},
}};

} // namespace

// The return type fixes the length at kMessageCount, so a table of another size would not convert,
// and a caller may use any index from 0 to 16 without asking for the size. The span borrows the
// table: no message is copied, and nothing has to be freed.
std::span<const Message, LocalPushMsg::kMessageCount> LocalPushMsg::MessagesOf(Engine::SystemLanguage language)
{
    using enum Engine::SystemLanguage;
    switch (language)
    {
    case French: return kFrench;
    case German: return kGerman;
    case Japanese: return kJapanese;
    case Korean: return kKorean;
    case Portuguese: return kPortuguese;
    case ChineseTraditional: return kChineseTraditional;
    // Catches every value without a case, so a language the enum gains later still yields a full
    // table. A new table stays unread until it gets a case above.
    default: return kEnglish;
    }
}

// Draws without replacement: shuffling the row numbers and taking the first two gives distinct
// rows without a retry. With an order that starts 4, 11, a start at 20:00 queues row 4 for 23:00
// and row 11 for 08:00 the next day. A second call would add two more entries.
void LocalPushMsg::RegistMobileNotifications()
{
    const auto messages = MessagesOf(Engine::Device::Facts().language);
    std::array<int, kMessageCount> order{};
    // Fills the order with 0 to 16, each once; left at zeros, both picks would be row 0.
    std::iota(order.begin(), order.end(), 0);
    Quillet::Util::CollectionExtensions::ShuffleIntArray(order);

    using Register = Quillet::Core::MobileNotificationRegister;
    // Read once and captured by the lambda, so the two due times lie exactly nine hours apart.
    const Engine::LocalTime now = Engine::Time::Local();
    const auto queue = [&](int index, int hours) {
        const Message& message = messages[static_cast<size_t>(index)];
        // The views are copied into strings, so the entry owns its text and does not depend on the
        // tables.
        Register::notificationMessageList().push_back(
            {std::string(message.title), std::string(message.body), now + std::chrono::hours(hours)});
    };
    queue(order[0], kFirstDueHours);
    queue(order[1], kSecondDueHours);
}

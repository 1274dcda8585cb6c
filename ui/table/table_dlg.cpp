// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/table_dlg.h"

#include <algorithm>

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "game/resource_ids.h"
#include "res/dialogs/table_dialog.h"
#include "ui/dialog_layer/message_box.h"
#include "ui/dialog_layer/picture_ctrl.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/history_dlg.h"
#include "ui/pictures/picture_cache.h"
#include "ui/table/counter_words.h"
#include "ui/table/game_texts.h"
#include "ui/table/news_notice.h"
#include "ui/table/picture_names.h"
#include "ui/table/place_descriptions.h"

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

CTableNews::Action NewsAction(int id) {
    const auto& hand = controls::kPlayerPlaces;
    if (id >= hand.front() && id <= hand.back()) return CTableNews::Action::HandCard;
    switch (id) {
    case controls::kOkButton:
        return CTableNews::Action::Ok;
    case controls::kTakeButton:
        return CTableNews::Action::Take;
    case commands::kNewGame:
        return CTableNews::Action::NewGame;
    default:
        return CTableNews::Action::Other;
    }
}

}  // namespace

CTableDlg::CTableDlg(RandomSource* random, QWidget* parent)
    : CDialog(res::kTableDialog, parent), TableView(m_gameState), m_game(m_gameState, *this, random) {}

void CTableDlg::OnInitDialog() {
    setWindowIcon(WindowIcon(pictures::kWindowIcon));
    for (const auto& [place, where] : PlaceDescriptions())
        GetDlgItem(place)->setAccessibleDescription(where);
    for (CNewsNotice*& notice : m_notices)
        notice = new CNewsNotice(this);
    m_pictures.SetDevicePixelRatio(devicePixelRatioF());
    // Told once the window has the keys (changeEvent): before it is shown
    // no screen reader can hear it.
    m_news.Begin(CTableNews::Action::NewGame);
    m_pictures.StartGame([this] { m_game.StartNewGame(); });
}

// A screen reader reads the window's title as it becomes active; the first
// game's news follows once that is on its way, as after New game.
void CTableDlg::changeEvent(QEvent* event) {
    CDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || m_firstGameTold) return;
    m_firstGameTold = true;
    QTimer::singleShot(0, this, [this] { TellNews(); });
}

// The computer answers within the action: its news is told once the
// action is over, or before a message box stops it.
void CTableDlg::OnCommand(int id) {
    m_news.Begin(NewsAction(id));
    PlayCommand(id);
    TellNews();
}

void CTableDlg::PlayCommand(int id) {
    const auto& hand = controls::kPlayerPlaces;
    if (id >= hand.front() && id <= hand.back()) {
        m_game.OnHandPlace(id - hand.front());
        return;
    }
    switch (id) {
    case controls::kScrollButton:
        m_game.OnScroll();
        TellPage();
        break;
    case controls::kOkButton:
        m_game.OnOkButton();
        break;
    case controls::kTakeButton:
        m_game.OnTake();
        break;
    case commands::kNewGame:
        m_pictures.StartGame([this] { m_game.OnNewGame(); });
        break;
    case commands::kExit:
        CloseTable();
        break;
    case commands::kRules:
        //: A message box, on the menu command Rules.
        ShowMessage(QT_TRANSLATE_NOOP("Game", "Sorry, not implemented yet :("));
        break;
    case commands::kHistory:
        OnHistory();
        break;
    case commands::kAbout:
        OnAbout();
        break;
    default:
        CDialog::OnCommand(id);
    }
}

// Both side dialogs are modal over the table and change nothing in the game.
void CTableDlg::OnHistory() {
    CHistoryDlg dialog(this);
    dialog.DoModal();
}

void CTableDlg::OnAbout() {
    CAboutDlg dialog(this);
    dialog.DoModal();
}

QString CTableDlg::PictureName(int number) const {
    return ::PictureName(number);
}

// A game loads all 38 of its pictures but shows only some of them at
// first: each is rendered when a place first shows it, or, if it must be
// rendered from its SVG, right after the window's first frame.
Picture CTableDlg::LoadPicture(int number) {
    return m_pictures.Load(number);
}

void CTableDlg::paintEvent(QPaintEvent* event) {
    CDialog::paintEvent(event);
    if (m_firstFrameShown) return;
    m_firstFrameShown = true;
    RenderAheadSoon();
}

// Once the first frame is on screen, the pictures loaded but not shown yet
// are rendered from their SVGs, so that no later click waits for one. Kept
// pixels wait until shown: unpacking them takes a moment, and unshown they
// take no memory.
void CTableDlg::RenderAheadSoon() {
    QTimer::singleShot(0, this, [this] { m_pictures.RenderAhead(); });
}

// The window's screen is known once it is shown.
void CTableDlg::showEvent(QShowEvent* event) {
    CDialog::showEvent(event);
    if (m_screenWatch) return;
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
        WatchScreen(screen);
        FollowPixelRatio();
    });
    WatchScreen(windowHandle()->screen());
    FollowPixelRatio();
}

// A screen whose ratio changes in place tells it by a new logical DPI; Qt
// 6.4 tells the window itself nothing.
void CTableDlg::WatchScreen(QScreen* screen) {
    disconnect(m_screenWatch);
    m_screenWatch =
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { FollowPixelRatio(); });
}

// Every place shows its picture anew, in the order of the places on top
// unchanged; the pictures not shown yet are rendered at the new ratio right
// after, as after the first frame.
void CTableDlg::FollowPixelRatio() {
    if (m_pictures.SetDevicePixelRatio(devicePixelRatioF())) {
        for (const auto& [control, picture] : m_shown)
            ShowOn(control, picture);
        if (m_firstFrameShown) RenderAheadSoon();
    }
    for (CPictureCtrl* place : findChildren<CPictureCtrl*>())
        place->FollowPixelRatio();
}

void CTableDlg::ShowPicture(int control, Picture picture) {
    auto* place = GetDlgItem<CPictureCtrl>(control);
    if (!place) return;
    m_shown[control] = picture;
    ShowOn(control, picture);
    // Places overlap: the one set last lies on top, as a card laid on another.
    place->raise();
}

// The trump suit holds for the whole game: the place keeps telling it once
// it shows the felt.
void CTableDlg::ShowTrumpPicture(Picture picture) {
    TableView::ShowTrumpPicture(picture);
    m_news.TrumpShown(m_gameState.m_trump);
    GetDlgItem(controls::kTrumpPlace)->setAccessibleDescription(TrumpDescription(m_gameState.m_trump.suit));
}

void CTableDlg::ShowOn(int control, Picture picture) {
    QString name;
    if (m_pictures.Number(picture) == pictures::kFelt)
        name = EmptyPlaceName(control, m_gameState.m_trump.suit);
    if (name.isEmpty()) name = NameOf(picture);
    GetDlgItem<CPictureCtrl>(control)->ShowPixmap(m_pictures.Pixmap(picture), name);
}

QString CTableDlg::NameOf(Picture picture) const {
    return ::PictureName(m_pictures.Number(picture));
}

void CTableDlg::ShowLaidCard(Side side, TableRow row, int k, const Card& card) {
    TableView::ShowLaidCard(side, row, k, card);
    m_news.CardLaid(side, row, k, card);
}

void CTableDlg::ShowDrawnCards(Side side, std::span<const Card> cards) {
    TableView::ShowDrawnCards(side, cards);
    m_news.CardsDrawn(side, cards);
}

void CTableDlg::ShowRefusedDefence(const Card& card, const Card& attack) {
    TableView::ShowRefusedDefence(card, attack);
    m_news.DefenceRefused(card, attack);
}

// The places away from the focus changed to the page Scroll turned to.
void CTableDlg::TellPage() {
    const GameState& s = m_gameState;
    const auto places = static_cast<int>(controls::kPlayerPlaces.size());
    const int first = s.m_handPage * places;
    const int last = std::min<int>(first + places, s.m_playerCount);
    if (last <= first) return;
    m_news.PageShown(first + 1, last, s.m_playerCount,
                     std::span<const Card>(&s.m_playerHand[first], static_cast<std::size_t>(last - first)));
}

void CTableDlg::ShowTakenTable(Side taker) {
    TableView::ShowTakenTable(taker);
    m_news.TableTaken(taker);
}

void CTableDlg::SetHint(std::string_view text) {
    TableView::SetHint(text);
    m_news.HintShown(GameText(text));
}

void CTableDlg::TellNews() {
    const QString news = m_news.Take();
    if (news.isEmpty()) return;
    m_notices[m_nextNotice]->Tell(news);
    m_nextNotice = (m_nextNotice + 1) % m_notices.size();
}

// The rules write English: the hint line shows it in the player's language.
void CTableDlg::ShowText(int control, std::string_view text) {
    if (control != controls::kHintLine) {
        SetDlgItemText(control, FromUtf8(text));
        return;
    }
    const QString hint = GameText(text);
    SetDlgItemText(control, hint);
    GetDlgItem(control)->setAccessibleName(HintName(hint));
}

// The counts as the rules' digits, and the words around each agreeing
// with its count, which the window reads from its own record.
void CTableDlg::UpdateCounters() {
    TableView::UpdateCounters();
    for (const CounterWord& word : CounterWords())
        SetDlgItemText(word.label, CounterWordText(word, m_gameState.*word.count));
}

void CTableDlg::EnableButton(int id, bool on) {
    if (QWidget* button = GetDlgItem(id)) button->setEnabled(on);
}

// The box is read out as it opens: the news comes before it, and what the
// action does after it is no news.
void CTableDlg::ShowMessage(std::string_view text) {
    TellNews();
    ShowMessageBox(this, GameText(text));
    m_news.Silence();
}

// The box names the card in words in every language; English shows the
// letter of the card's corner, as the rules word it, and is heard in words.
void CTableDlg::ShowWrongMove(const Card& card) {
    TellNews();
    ShowMessageBox(this, WrongMoveText(card, CardRole::InWrongMoveBox), MessageIcon::None,
                   WrongMoveText(card, CardRole::Alone));
    m_news.Silence();
}

void CTableDlg::CloseTable() {
    EndDialog(res::kIdOk);
}

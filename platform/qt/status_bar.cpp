/*
 * Shows a strip of sunken labels along the bottom of the parent and answers the messages that
 * divide it, set a part's text or lay a timed notice over it all. Each part keeps its whole text
 * as a property beside what it displays, so that a new width can fit it afresh. FitToParent places
 * the labels from the parent's size and edges_; ShowFitted measures against a label's width, so
 * placing comes first. Once edges_ is filled it holds one edge for each entry of parts_.
 */
#include "platform/qt/status_bar.h"

#include <QFontMetrics>

namespace tesk::qtbackend {
namespace {

// The whole text of a part, which it shows shortened when it must.
constexpr char kWholeTextProperty[] = "teskWholeText";

// A part's text in the bar's font, or smaller (down to 6 points) when it
// would not fit the part otherwise; what still does not fit ends in an
// ellipsis, with the whole text as the part's tool tip.
void ShowFitted(QLabel* part, const QString& text, const QFont& barFont) {
  QFont font = barFont;
  const int room = part->contentsRect().width() - 2 * part->margin() - 4;
  bool fits = false;
  // From a 9 point bar font this tries 9, 8.5 and so on to 6.5, the last step above 6. The font
  // keeps the size last tried, and the shortening below measures with it.
  for (qreal size = barFont.pointSizeF(); size > 6.0 && !fits; size -= 0.5) {
    font.setPointSizeF(size);
    fits = QFontMetrics(font).horizontalAdvance(text) <= room;
  }
  part->setProperty(kWholeTextProperty, text);
  part->setFont(font);
  part->setText(fits ? text : QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
  part->setToolTip(fits ? QString() : text);
}

QString WholeText(const QLabel& part) {
  return part.property(kWholeTextProperty).toString();
}

}  // namespace

StatusBarWidget::StatusBarWidget(const char* text, QWidget* parent)
    : QFrame(parent), notice_(new QLabel(this)) {
  setAttribute(Qt::WA_NoMousePropagation);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  // Until it is divided the bar is one part that shows the window text.
  auto* whole = new QLabel(QString::fromUtf8(text), this);
  whole->setProperty(kWholeTextProperty, whole->text());
  whole->setFrameShape(QFrame::Panel);
  whole->setFrameShadow(QFrame::Sunken);
  parts_.push_back(whole);
  notice_->setFrameShape(QFrame::Panel);
  notice_->setFrameShadow(QFrame::Sunken);
  // Filled, so that the parts underneath do not show through.
  notice_->setAutoFillBackground(true);
  notice_->hide();
  noticeTimer_.setSingleShot(true);
  connect(&noticeTimer_, &QTimer::timeout, notice_, &QLabel::hide);
  FitToParent();
}

QString StatusBarWidget::NoticeText() const {
  // isHidden asks about the notice's own state, so a notice counts as showing even while the
  // window around it is not on screen.
  return notice_->isHidden() ? QString() : notice_->text();
}

void StatusBarWidget::ShowNotice(const QString& text, int milliseconds) {
  notice_->setGeometry(2, 2, width() - 4, kStatusBarHeight - 2);
  ShowFitted(notice_, text, font());
  notice_->show();
  notice_->raise();
  // Starting a running timer begins its time again, so a second notice gets its full time.
  noticeTimer_.start(milliseconds);
}

QString StatusBarWidget::PartText(int part) const {
  if (part < 0 || part >= static_cast<int>(parts_.size())) return {};
  return WholeText(*parts_[static_cast<size_t>(part)]);
}

QString StatusBarWidget::ShownPartText(int part) const {
  if (part < 0 || part >= static_cast<int>(parts_.size())) return {};
  return parts_[static_cast<size_t>(part)]->text();
}

int StatusBarWidget::PartWidth(int part) const {
  if (part < 0 || part >= static_cast<int>(parts_.size())) return 0;
  return parts_[static_cast<size_t>(part)]->width();
}

void StatusBarWidget::FitToParent() {
  if (parentWidget() == nullptr) return;
  const int width = parentWidget()->width();
  setGeometry(0, parentWidget()->height() - kStatusBarHeight, width, kStatusBarHeight);
  notice_->setGeometry(2, 2, width - 4, kStatusBarHeight - 2);
  if (edges_.empty()) {
    if (!parts_.empty()) parts_[0]->setGeometry(2, 2, width - 4, kStatusBarHeight - 2);
    return;
  }
  int32_t left = 0;
  for (size_t i = 0; i < parts_.size(); ++i) {
    // In a 400 pixel bar with edges 100, 250 and -1 the parts start at 2, 102 and 252 and are 98,
    // 148 and 148 wide; the 2 pixels are the gap before each part.
    const int32_t right = edges_[i] == -1 ? width : edges_[i];
    const QRect before = parts_[i]->geometry();
    parts_[i]->setGeometry(left + 2, 2, right - left - 2, kStatusBarHeight - 2);
    // A part whose width changed fits its text to its new width.
    if (parts_[i]->geometry().width() != before.width())
      ShowFitted(parts_[i], WholeText(*parts_[i]), font());
    left = right;
  }
}

intptr_t StatusBarWidget::HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case SB_SETPARTS: {
      const auto* edges = reinterpret_cast<const int32_t*>(lParam);
      // The same parts at new edges keep their texts.
      if (!edges_.empty() && wParam == parts_.size()) {
        edges_.assign(edges, edges + wParam);
        FitToParent();
        return 1;
      }
      // The first part's text outlives the new division, so it is copied before the labels are
      // deleted.
      const QString first = WholeText(*parts_.front());
      for (QLabel* part : parts_) delete part;
      parts_.clear();
      edges_.assign(edges, edges + wParam);
      for (uintptr_t i = 0; i < wParam; ++i) {
        auto* part = new QLabel(this);
        part->setFrameShape(QFrame::Panel);
        part->setFrameShadow(QFrame::Sunken);
        // A child made after its parent is on screen stays hidden until it is shown.
        part->show();
        parts_.push_back(part);
      }
      FitToParent();
      if (!parts_.empty()) ShowFitted(parts_.front(), first, font());
      // The new labels lie above the older notice, which has to cover them.
      notice_->raise();
      return 1;
    }
    case SB_SETTEXT: {
      if (wParam >= parts_.size()) return 0;
      ShowFitted(parts_[wParam], QString::fromUtf8(reinterpret_cast<const char*>(lParam)), font());
      return 1;
    }
    case SB_SETNOTICE:
      ShowNotice(QString::fromUtf8(reinterpret_cast<const char*>(lParam)),
                 static_cast<int>(wParam));
      return 1;
    case WM_SIZE:
      FitToParent();
      return 0;
    default:
      return 0;
  }
}

}  // namespace tesk::qtbackend

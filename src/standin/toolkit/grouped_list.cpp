// The grouped list's side of `Widget`.
#include <fmt/core.h>

#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"

namespace vorn::standin {

void Widget::Resize(int group, int count) {
  VORN_VOID_CALL(group, count);
  Listing& listing = extras().listing;
  std::vector<bool>& listed = listing.groups[group].listed;
  listed.clear();
  for (int row = 0; row < count; ++row) {
    const std::optional<Value> passes =
        listing.filter.empty() ? Value{true} : toolkit.callbacks().call(listing.filter, group, row);
    if (!passes) toolkit.log().error(fmt::format("\"{}\" is no filter for {}", listing.filter, name));
    // Only a plain true lists the row. A filter that fails gives no value, so its row is hidden as
    // well as logged.
    listed.push_back(passes == Value{true});
  }
  arrangeList();
}

Frame* Widget::GetItemFrame(int group, int row) const {
  VORN_CALL(group, row);
  if (group < 0 || group >= std::ssize(children)) return nullptr;
  // The first member is the heading, so row 0 is member 1.
  const std::vector<Widget*>& members = children[group]->children;
  return row >= 0 && row + 1 < std::ssize(members) ? members[row + 1] : nullptr;
}

bool Widget::IsGroupOpen(int group) const {
  VORN_CALL(group);
  const Listing::Group* known = FindIn(extras().listing.groups, group);
  // A group that nothing has set up yet counts as open.
  return !known || known->open;
}

void Widget::ToggleGroupOpen(int group) {
  VORN_VOID_CALL(group);
  extras().listing.groups[group].open = !IsGroupOpen(group);
  arrangeList();
}

void Widget::SetViewPos(double position) {
  VORN_VOID_CALL(position);
  if (change(extras().listing.viewPos, position)) arrangeList();
}

// Stacks headings and listed rows from the top; hidden ones take no room. The total height leaves
// the view position out, so scrolling doesn't change it.
void Widget::arrangeList() {
  Listing& listing = extras().listing;
  double top = 0;
  for (int index = 0; index < std::ssize(children); ++index) {
    const Listing::Group& group = listing.groups[index];
    int row = -1;  // the heading
    for (Widget* member : children[index]->children) {
      // A row beyond what Resize has listed is hidden, even in an open group. Headings stay, so
      // that a shut group can be opened.
      const bool shown = row < 0 || (group.open && row < std::ssize(group.listed) && group.listed[row]);
      ++row;
      member->SetShown(shown);
      if (!shown) continue;
      // With a view position of 20, a heading 40 high sits at -20 and the first row at 20.
      member->SetPoint(Anchor::TopLeft, this, Anchor::TopLeft, 0, top - listing.viewPos);
      top += member->GetHeight();
    }
  }
  listing.totalHeight = top;
}

}  // namespace vorn::standin

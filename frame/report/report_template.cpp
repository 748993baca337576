#include "frame/report/report_template.h"

namespace frame {

DataFileTemplate ReadDataFileTemplate(const OutTemplate& r) {
  DataFileTemplate t;
  for (const int g : kKomokuGroups) t.Headings[static_cast<std::size_t>(g)] = r.Komoku[static_cast<std::size_t>(g)];

  auto option = [&](int flag, int level, int mark) {
    LargeValueOption o;
    o.On = r.NotOutFlg2[static_cast<std::size_t>(flag)] == 1;
    if (level > 0) o.Percent = r.OutLevel[static_cast<std::size_t>(level)];
    if (mark > 0) o.Mark = r.MaxMark[static_cast<std::size_t>(mark)];
    return o;
  };
  t.DispFilter = option(1, 1, 0);
  t.DispMark = option(2, 2, 1);
  t.MaxMark = option(3, 0, 2);
  t.ReactionFilter = option(4, 3, 0);
  t.ReactionMark = option(5, 4, 3);
  t.StressFilter = option(6, 5, 0);
  t.StressMark = option(7, 6, 4);
  t.LargeColour = r.OutPutCol1[1] == 1;
  t.MaxColour = r.OutPutCol2[1] == 1;
  return t;
}

}  // namespace frame

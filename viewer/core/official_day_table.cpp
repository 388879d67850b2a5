// The days the State Council's holiday notices name, transcribed from each
// notice's text: every day it gives off (a span "X月X日至X日放假调休", a
// single "X月X日放假", a "补休" day) is 休, every day it names "上班" is 班.
// A weekend the notice only says a holiday joins ("与周末连休") is not named
// and has no row. Each notice is cited above its rows: title, number and
// the date it is signed. A later notice that changed a year's days stands
// above the rows it changed, and those rows are as it left them.
//
// A later year is added by its notice alone: its rows in date order after
// the last ones, its title and date above them (README: "The official
// days").
#include "official_day_table.h"

namespace tvdesk {
namespace {

constexpr OfficialDayKind R = OfficialDayKind::Rest;
constexpr OfficialDayKind W = OfficialDayKind::Work;

// The notices' headings. The years whose 中秋节 falls in the 国庆节 week
// name the two together, in the order of that notice.
const char kNewYear[] = "元旦";
const char kSpringFestival[] = "春节";
const char kQingming[] = "清明节";
const char kLabourDay[] = "劳动节";
const char kDragonBoat[] = "端午节";
const char kMidAutumn[] = "中秋节";
const char kNationalDay[] = "国庆节";
const char kMidAutumnNationalDay[] = "中秋节、国庆节";
const char kNationalDayMidAutumn[] = "国庆节、中秋节";
const char kVictoryDay70[] = "抗战胜利70周年纪念日";

}  // namespace

const OfficialDayRow kOfficialDayRows[] = {
    // 国务院办公厅关于2007年部分节假日安排的通知（国办发明电〔2006〕49号），2006年12月14日
    {20061230, W, kNewYear}, {20061231, W, kNewYear}, {20070101, R, kNewYear},
    {20070102, R, kNewYear}, {20070103, R, kNewYear},
    {20070217, W, kSpringFestival}, {20070218, R, kSpringFestival}, {20070219, R, kSpringFestival},
    {20070220, R, kSpringFestival}, {20070221, R, kSpringFestival}, {20070222, R, kSpringFestival},
    {20070223, R, kSpringFestival}, {20070224, R, kSpringFestival}, {20070225, W, kSpringFestival},
    {20070428, W, kLabourDay}, {20070429, W, kLabourDay}, {20070501, R, kLabourDay},
    {20070502, R, kLabourDay}, {20070503, R, kLabourDay}, {20070504, R, kLabourDay},
    {20070505, R, kLabourDay}, {20070506, R, kLabourDay}, {20070507, R, kLabourDay},
    {20070929, W, kNationalDay}, {20070930, W, kNationalDay}, {20071001, R, kNationalDay},
    {20071002, R, kNationalDay}, {20071003, R, kNationalDay}, {20071004, R, kNationalDay},
    {20071005, R, kNationalDay}, {20071006, R, kNationalDay}, {20071007, R, kNationalDay},
    // 国务院办公厅关于2008年部分节假日安排的通知，2007年12月发出（所见全文未载
    // 文号与落款日期）
    {20071229, W, kNewYear}, {20071230, R, kNewYear}, {20071231, R, kNewYear},
    {20080101, R, kNewYear},
    {20080202, W, kSpringFestival}, {20080203, W, kSpringFestival}, {20080206, R, kSpringFestival},
    {20080207, R, kSpringFestival}, {20080208, R, kSpringFestival}, {20080209, R, kSpringFestival},
    {20080210, R, kSpringFestival}, {20080211, R, kSpringFestival}, {20080212, R, kSpringFestival},
    {20080404, R, kQingming}, {20080405, R, kQingming}, {20080406, R, kQingming},
    {20080501, R, kLabourDay}, {20080502, R, kLabourDay}, {20080503, R, kLabourDay},
    {20080504, W, kLabourDay},
    {20080607, R, kDragonBoat}, {20080608, R, kDragonBoat}, {20080609, R, kDragonBoat},
    {20080913, R, kMidAutumn}, {20080914, R, kMidAutumn}, {20080915, R, kMidAutumn},
    {20080927, W, kNationalDay}, {20080928, W, kNationalDay}, {20080929, R, kNationalDay},
    {20080930, R, kNationalDay}, {20081001, R, kNationalDay}, {20081002, R, kNationalDay},
    {20081003, R, kNationalDay}, {20081004, R, kNationalDay}, {20081005, R, kNationalDay},
    // 国务院办公厅关于2009年部分节假日安排的通知（国办发明电〔2008〕42号），2008年12月
    // 发出（所见全文未载落款日期）
    {20090101, R, kNewYear}, {20090102, R, kNewYear}, {20090103, R, kNewYear},
    {20090104, W, kNewYear},
    {20090124, W, kSpringFestival}, {20090125, R, kSpringFestival}, {20090126, R, kSpringFestival},
    {20090127, R, kSpringFestival}, {20090128, R, kSpringFestival}, {20090129, R, kSpringFestival},
    {20090130, R, kSpringFestival}, {20090131, R, kSpringFestival}, {20090201, W, kSpringFestival},
    {20090404, R, kQingming}, {20090405, R, kQingming}, {20090406, R, kQingming},
    {20090501, R, kLabourDay}, {20090502, R, kLabourDay}, {20090503, R, kLabourDay},
    {20090528, R, kDragonBoat}, {20090529, R, kDragonBoat}, {20090530, R, kDragonBoat},
    {20090531, W, kDragonBoat},
    {20090927, W, kNationalDayMidAutumn}, {20091001, R, kNationalDayMidAutumn}, {20091002, R, kNationalDayMidAutumn},
    {20091003, R, kNationalDayMidAutumn}, {20091004, R, kNationalDayMidAutumn}, {20091005, R, kNationalDayMidAutumn},
    {20091006, R, kNationalDayMidAutumn}, {20091007, R, kNationalDayMidAutumn}, {20091008, R, kNationalDayMidAutumn},
    {20091010, W, kNationalDayMidAutumn},
    // 国务院办公厅关于2010年部分节假日安排的通知（国办发明电〔2009〕27号），2009年12月7日
    {20100101, R, kNewYear}, {20100102, R, kNewYear}, {20100103, R, kNewYear},
    {20100213, R, kSpringFestival}, {20100214, R, kSpringFestival}, {20100215, R, kSpringFestival},
    {20100216, R, kSpringFestival}, {20100217, R, kSpringFestival}, {20100218, R, kSpringFestival},
    {20100219, R, kSpringFestival}, {20100220, W, kSpringFestival}, {20100221, W, kSpringFestival},
    {20100403, R, kQingming}, {20100404, R, kQingming}, {20100405, R, kQingming},
    {20100501, R, kLabourDay}, {20100502, R, kLabourDay}, {20100503, R, kLabourDay},
    {20100612, W, kDragonBoat}, {20100613, W, kDragonBoat}, {20100614, R, kDragonBoat},
    {20100615, R, kDragonBoat}, {20100616, R, kDragonBoat},
    {20100919, W, kMidAutumn}, {20100922, R, kMidAutumn}, {20100923, R, kMidAutumn},
    {20100924, R, kMidAutumn}, {20100925, W, kMidAutumn},
    {20100926, W, kNationalDay}, {20101001, R, kNationalDay}, {20101002, R, kNationalDay},
    {20101003, R, kNationalDay}, {20101004, R, kNationalDay}, {20101005, R, kNationalDay},
    {20101006, R, kNationalDay}, {20101007, R, kNationalDay}, {20101009, W, kNationalDay},
    // 国务院办公厅关于2011年部分节假日安排的通知（国办发明电〔2010〕40号），2010年12月9日
    {20110101, R, kNewYear}, {20110102, R, kNewYear}, {20110103, R, kNewYear},
    {20110130, W, kSpringFestival}, {20110202, R, kSpringFestival}, {20110203, R, kSpringFestival},
    {20110204, R, kSpringFestival}, {20110205, R, kSpringFestival}, {20110206, R, kSpringFestival},
    {20110207, R, kSpringFestival}, {20110208, R, kSpringFestival}, {20110212, W, kSpringFestival},
    {20110402, W, kQingming}, {20110403, R, kQingming}, {20110404, R, kQingming},
    {20110405, R, kQingming},
    {20110430, R, kLabourDay}, {20110501, R, kLabourDay}, {20110502, R, kLabourDay},
    {20110604, R, kDragonBoat}, {20110605, R, kDragonBoat}, {20110606, R, kDragonBoat},
    {20110910, R, kMidAutumn}, {20110911, R, kMidAutumn}, {20110912, R, kMidAutumn},
    {20111001, R, kNationalDay}, {20111002, R, kNationalDay}, {20111003, R, kNationalDay},
    {20111004, R, kNationalDay}, {20111005, R, kNationalDay}, {20111006, R, kNationalDay},
    {20111007, R, kNationalDay}, {20111008, W, kNationalDay}, {20111009, W, kNationalDay},
    // 国务院办公厅关于2012年部分节假日安排的通知（国办发明电〔2011〕45号），2011年12月5日
    {20111231, W, kNewYear}, {20120101, R, kNewYear}, {20120102, R, kNewYear},
    {20120103, R, kNewYear},
    {20120121, W, kSpringFestival}, {20120122, R, kSpringFestival}, {20120123, R, kSpringFestival},
    {20120124, R, kSpringFestival}, {20120125, R, kSpringFestival}, {20120126, R, kSpringFestival},
    {20120127, R, kSpringFestival}, {20120128, R, kSpringFestival}, {20120129, W, kSpringFestival},
    {20120331, W, kQingming}, {20120401, W, kQingming}, {20120402, R, kQingming},
    {20120403, R, kQingming}, {20120404, R, kQingming},
    {20120428, W, kLabourDay}, {20120429, R, kLabourDay}, {20120430, R, kLabourDay},
    {20120501, R, kLabourDay},
    {20120622, R, kDragonBoat}, {20120623, R, kDragonBoat}, {20120624, R, kDragonBoat},
    {20120929, W, kMidAutumnNationalDay}, {20120930, R, kMidAutumnNationalDay}, {20121001, R, kMidAutumnNationalDay},
    {20121002, R, kMidAutumnNationalDay}, {20121003, R, kMidAutumnNationalDay}, {20121004, R, kMidAutumnNationalDay},
    {20121005, R, kMidAutumnNationalDay}, {20121006, R, kMidAutumnNationalDay}, {20121007, R, kMidAutumnNationalDay},
    // 国务院办公厅关于2013年部分节假日安排的通知（国办发明电〔2012〕33号），2012年12月8日
    {20130101, R, kNewYear}, {20130102, R, kNewYear}, {20130103, R, kNewYear},
    {20130105, W, kNewYear}, {20130106, W, kNewYear},
    {20130209, R, kSpringFestival}, {20130210, R, kSpringFestival}, {20130211, R, kSpringFestival},
    {20130212, R, kSpringFestival}, {20130213, R, kSpringFestival}, {20130214, R, kSpringFestival},
    {20130215, R, kSpringFestival}, {20130216, W, kSpringFestival}, {20130217, W, kSpringFestival},
    {20130404, R, kQingming}, {20130405, R, kQingming}, {20130406, R, kQingming},
    {20130407, W, kQingming},
    {20130427, W, kLabourDay}, {20130428, W, kLabourDay}, {20130429, R, kLabourDay},
    {20130430, R, kLabourDay}, {20130501, R, kLabourDay},
    {20130608, W, kDragonBoat}, {20130609, W, kDragonBoat}, {20130610, R, kDragonBoat},
    {20130611, R, kDragonBoat}, {20130612, R, kDragonBoat},
    {20130919, R, kMidAutumn}, {20130920, R, kMidAutumn}, {20130921, R, kMidAutumn},
    {20130922, W, kMidAutumn},
    {20130929, W, kNationalDay}, {20131001, R, kNationalDay}, {20131002, R, kNationalDay},
    {20131003, R, kNationalDay}, {20131004, R, kNationalDay}, {20131005, R, kNationalDay},
    {20131006, R, kNationalDay}, {20131007, R, kNationalDay}, {20131012, W, kNationalDay},
    // 国务院办公厅关于2014年部分节假日安排的通知（国办发明电〔2013〕28号），2013年12月11日
    {20140101, R, kNewYear},
    {20140126, W, kSpringFestival}, {20140131, R, kSpringFestival}, {20140201, R, kSpringFestival},
    {20140202, R, kSpringFestival}, {20140203, R, kSpringFestival}, {20140204, R, kSpringFestival},
    {20140205, R, kSpringFestival}, {20140206, R, kSpringFestival}, {20140208, W, kSpringFestival},
    {20140405, R, kQingming}, {20140407, R, kQingming},
    {20140501, R, kLabourDay}, {20140502, R, kLabourDay}, {20140503, R, kLabourDay},
    {20140504, W, kLabourDay},
    {20140602, R, kDragonBoat},
    {20140908, R, kMidAutumn},
    {20140928, W, kNationalDay}, {20141001, R, kNationalDay}, {20141002, R, kNationalDay},
    {20141003, R, kNationalDay}, {20141004, R, kNationalDay}, {20141005, R, kNationalDay},
    {20141006, R, kNationalDay}, {20141007, R, kNationalDay}, {20141011, W, kNationalDay},
    // 国务院办公厅关于2015年部分节假日安排的通知（国办发明电〔2014〕28号），2014年12月16日
    {20150101, R, kNewYear}, {20150102, R, kNewYear}, {20150103, R, kNewYear},
    {20150104, W, kNewYear},
    {20150215, W, kSpringFestival}, {20150218, R, kSpringFestival}, {20150219, R, kSpringFestival},
    {20150220, R, kSpringFestival}, {20150221, R, kSpringFestival}, {20150222, R, kSpringFestival},
    {20150223, R, kSpringFestival}, {20150224, R, kSpringFestival}, {20150228, W, kSpringFestival},
    {20150405, R, kQingming}, {20150406, R, kQingming},
    {20150501, R, kLabourDay},
    {20150620, R, kDragonBoat}, {20150622, R, kDragonBoat},
    // 国务院关于中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日调休放假的通知（国发明电〔2015〕1号），
    // 2015年5月13日
    {20150903, R, kVictoryDay70}, {20150904, R, kVictoryDay70}, {20150905, R, kVictoryDay70},
    {20150906, W, kVictoryDay70},
    // （续）国务院办公厅关于2015年部分节假日安排的通知
    {20150927, R, kMidAutumn},
    {20151001, R, kNationalDay}, {20151002, R, kNationalDay}, {20151003, R, kNationalDay},
    {20151004, R, kNationalDay}, {20151005, R, kNationalDay}, {20151006, R, kNationalDay},
    {20151007, R, kNationalDay}, {20151010, W, kNationalDay},
    // 国务院办公厅关于2016年部分节假日安排的通知（国办发明电〔2015〕18号），2015年12月10日
    {20160101, R, kNewYear},
    {20160206, W, kSpringFestival}, {20160207, R, kSpringFestival}, {20160208, R, kSpringFestival},
    {20160209, R, kSpringFestival}, {20160210, R, kSpringFestival}, {20160211, R, kSpringFestival},
    {20160212, R, kSpringFestival}, {20160213, R, kSpringFestival}, {20160214, W, kSpringFestival},
    {20160404, R, kQingming},
    {20160501, R, kLabourDay}, {20160502, R, kLabourDay},
    {20160609, R, kDragonBoat}, {20160610, R, kDragonBoat}, {20160611, R, kDragonBoat},
    {20160612, W, kDragonBoat},
    {20160915, R, kMidAutumn}, {20160916, R, kMidAutumn}, {20160917, R, kMidAutumn},
    {20160918, W, kMidAutumn},
    {20161001, R, kNationalDay}, {20161002, R, kNationalDay}, {20161003, R, kNationalDay},
    {20161004, R, kNationalDay}, {20161005, R, kNationalDay}, {20161006, R, kNationalDay},
    {20161007, R, kNationalDay}, {20161008, W, kNationalDay}, {20161009, W, kNationalDay},
    // 国务院办公厅关于2017年部分节假日安排的通知（国办发明电〔2016〕17号），2016年12月1日
    {20170101, R, kNewYear}, {20170102, R, kNewYear},
    {20170122, W, kSpringFestival}, {20170127, R, kSpringFestival}, {20170128, R, kSpringFestival},
    {20170129, R, kSpringFestival}, {20170130, R, kSpringFestival}, {20170131, R, kSpringFestival},
    {20170201, R, kSpringFestival}, {20170202, R, kSpringFestival}, {20170204, W, kSpringFestival},
    {20170401, W, kQingming}, {20170402, R, kQingming}, {20170403, R, kQingming},
    {20170404, R, kQingming},
    {20170501, R, kLabourDay},
    {20170527, W, kDragonBoat}, {20170528, R, kDragonBoat}, {20170529, R, kDragonBoat},
    {20170530, R, kDragonBoat},
    {20170930, W, kMidAutumnNationalDay}, {20171001, R, kMidAutumnNationalDay}, {20171002, R, kMidAutumnNationalDay},
    {20171003, R, kMidAutumnNationalDay}, {20171004, R, kMidAutumnNationalDay}, {20171005, R, kMidAutumnNationalDay},
    {20171006, R, kMidAutumnNationalDay}, {20171007, R, kMidAutumnNationalDay}, {20171008, R, kMidAutumnNationalDay},
    // 国务院办公厅关于2018年部分节假日安排的通知（国办发明电〔2017〕12号），2017年11月30日
    {20180101, R, kNewYear},
    {20180211, W, kSpringFestival}, {20180215, R, kSpringFestival}, {20180216, R, kSpringFestival},
    {20180217, R, kSpringFestival}, {20180218, R, kSpringFestival}, {20180219, R, kSpringFestival},
    {20180220, R, kSpringFestival}, {20180221, R, kSpringFestival}, {20180224, W, kSpringFestival},
    {20180405, R, kQingming}, {20180406, R, kQingming}, {20180407, R, kQingming},
    {20180408, W, kQingming},
    {20180428, W, kLabourDay}, {20180429, R, kLabourDay}, {20180430, R, kLabourDay},
    {20180501, R, kLabourDay},
    {20180618, R, kDragonBoat},
    {20180924, R, kMidAutumn},
    {20180929, W, kNationalDay}, {20180930, W, kNationalDay}, {20181001, R, kNationalDay},
    {20181002, R, kNationalDay}, {20181003, R, kNationalDay}, {20181004, R, kNationalDay},
    {20181005, R, kNationalDay}, {20181006, R, kNationalDay}, {20181007, R, kNationalDay},
    // 国务院办公厅关于2019年部分节假日安排的通知（国办发明电〔2018〕15号），2018年12月4日
    {20181229, W, kNewYear}, {20181230, R, kNewYear}, {20181231, R, kNewYear},
    {20190101, R, kNewYear},
    {20190202, W, kSpringFestival}, {20190203, W, kSpringFestival}, {20190204, R, kSpringFestival},
    {20190205, R, kSpringFestival}, {20190206, R, kSpringFestival}, {20190207, R, kSpringFestival},
    {20190208, R, kSpringFestival}, {20190209, R, kSpringFestival}, {20190210, R, kSpringFestival},
    {20190405, R, kQingming},
    // 国务院办公厅关于调整2019年劳动节假期安排的通知（国办发明电〔2019〕3号），
    // 2019年3月22日：劳动节由原定的5月1日一天改为5月1日至4日
    {20190428, W, kLabourDay}, {20190501, R, kLabourDay}, {20190502, R, kLabourDay},
    {20190503, R, kLabourDay}, {20190504, R, kLabourDay}, {20190505, W, kLabourDay},
    // （续）国务院办公厅关于2019年部分节假日安排的通知
    {20190607, R, kDragonBoat},
    {20190913, R, kMidAutumn},
    {20190929, W, kNationalDay}, {20191001, R, kNationalDay}, {20191002, R, kNationalDay},
    {20191003, R, kNationalDay}, {20191004, R, kNationalDay}, {20191005, R, kNationalDay},
    {20191006, R, kNationalDay}, {20191007, R, kNationalDay}, {20191012, W, kNationalDay},
    // 国务院办公厅关于2020年部分节假日安排的通知（国办发明电〔2019〕16号），2019年11月21日
    {20200101, R, kNewYear},
    {20200119, W, kSpringFestival}, {20200124, R, kSpringFestival}, {20200125, R, kSpringFestival},
    {20200126, R, kSpringFestival}, {20200127, R, kSpringFestival}, {20200128, R, kSpringFestival},
    {20200129, R, kSpringFestival}, {20200130, R, kSpringFestival},
    // 国务院办公厅关于延长2020年春节假期的通知（国办发明电〔2020〕1号），
    // 2020年1月26日（1月27日发布）：春节延至2月2日，原定2月1日（星期六）的上班随之取消
    {20200131, R, kSpringFestival}, {20200201, R, kSpringFestival}, {20200202, R, kSpringFestival},
    // （续）国务院办公厅关于2020年部分节假日安排的通知
    {20200404, R, kQingming}, {20200405, R, kQingming}, {20200406, R, kQingming},
    {20200426, W, kLabourDay}, {20200501, R, kLabourDay}, {20200502, R, kLabourDay},
    {20200503, R, kLabourDay}, {20200504, R, kLabourDay}, {20200505, R, kLabourDay},
    {20200509, W, kLabourDay},
    {20200625, R, kDragonBoat}, {20200626, R, kDragonBoat}, {20200627, R, kDragonBoat},
    {20200628, W, kDragonBoat},
    {20200927, W, kNationalDayMidAutumn}, {20201001, R, kNationalDayMidAutumn}, {20201002, R, kNationalDayMidAutumn},
    {20201003, R, kNationalDayMidAutumn}, {20201004, R, kNationalDayMidAutumn}, {20201005, R, kNationalDayMidAutumn},
    {20201006, R, kNationalDayMidAutumn}, {20201007, R, kNationalDayMidAutumn}, {20201008, R, kNationalDayMidAutumn},
    {20201010, W, kNationalDayMidAutumn},
    // 国务院办公厅关于2021年部分节假日安排的通知（国办发明电〔2020〕27号），2020年11月25日
    {20210101, R, kNewYear}, {20210102, R, kNewYear}, {20210103, R, kNewYear},
    {20210207, W, kSpringFestival}, {20210211, R, kSpringFestival}, {20210212, R, kSpringFestival},
    {20210213, R, kSpringFestival}, {20210214, R, kSpringFestival}, {20210215, R, kSpringFestival},
    {20210216, R, kSpringFestival}, {20210217, R, kSpringFestival}, {20210220, W, kSpringFestival},
    {20210403, R, kQingming}, {20210404, R, kQingming}, {20210405, R, kQingming},
    {20210425, W, kLabourDay}, {20210501, R, kLabourDay}, {20210502, R, kLabourDay},
    {20210503, R, kLabourDay}, {20210504, R, kLabourDay}, {20210505, R, kLabourDay},
    {20210508, W, kLabourDay},
    {20210612, R, kDragonBoat}, {20210613, R, kDragonBoat}, {20210614, R, kDragonBoat},
    {20210918, W, kMidAutumn}, {20210919, R, kMidAutumn}, {20210920, R, kMidAutumn},
    {20210921, R, kMidAutumn},
    {20210926, W, kNationalDay}, {20211001, R, kNationalDay}, {20211002, R, kNationalDay},
    {20211003, R, kNationalDay}, {20211004, R, kNationalDay}, {20211005, R, kNationalDay},
    {20211006, R, kNationalDay}, {20211007, R, kNationalDay}, {20211009, W, kNationalDay},
    // 国务院办公厅关于2022年部分节假日安排的通知（国办发明电〔2021〕11号），2021年10月25日
    {20220101, R, kNewYear}, {20220102, R, kNewYear}, {20220103, R, kNewYear},
    {20220129, W, kSpringFestival}, {20220130, W, kSpringFestival}, {20220131, R, kSpringFestival},
    {20220201, R, kSpringFestival}, {20220202, R, kSpringFestival}, {20220203, R, kSpringFestival},
    {20220204, R, kSpringFestival}, {20220205, R, kSpringFestival}, {20220206, R, kSpringFestival},
    {20220402, W, kQingming}, {20220403, R, kQingming}, {20220404, R, kQingming},
    {20220405, R, kQingming},
    {20220424, W, kLabourDay}, {20220430, R, kLabourDay}, {20220501, R, kLabourDay},
    {20220502, R, kLabourDay}, {20220503, R, kLabourDay}, {20220504, R, kLabourDay},
    {20220507, W, kLabourDay},
    {20220603, R, kDragonBoat}, {20220604, R, kDragonBoat}, {20220605, R, kDragonBoat},
    {20220910, R, kMidAutumn}, {20220911, R, kMidAutumn}, {20220912, R, kMidAutumn},
    {20221001, R, kNationalDay}, {20221002, R, kNationalDay}, {20221003, R, kNationalDay},
    {20221004, R, kNationalDay}, {20221005, R, kNationalDay}, {20221006, R, kNationalDay},
    {20221007, R, kNationalDay}, {20221008, W, kNationalDay}, {20221009, W, kNationalDay},
    // 国务院办公厅关于2023年部分节假日安排的通知（国办发明电〔2022〕16号），2022年12月8日
    {20221231, R, kNewYear}, {20230101, R, kNewYear}, {20230102, R, kNewYear},
    {20230121, R, kSpringFestival}, {20230122, R, kSpringFestival}, {20230123, R, kSpringFestival},
    {20230124, R, kSpringFestival}, {20230125, R, kSpringFestival}, {20230126, R, kSpringFestival},
    {20230127, R, kSpringFestival}, {20230128, W, kSpringFestival}, {20230129, W, kSpringFestival},
    {20230405, R, kQingming},
    {20230423, W, kLabourDay}, {20230429, R, kLabourDay}, {20230430, R, kLabourDay},
    {20230501, R, kLabourDay}, {20230502, R, kLabourDay}, {20230503, R, kLabourDay},
    {20230506, W, kLabourDay},
    {20230622, R, kDragonBoat}, {20230623, R, kDragonBoat}, {20230624, R, kDragonBoat},
    {20230625, W, kDragonBoat},
    {20230929, R, kMidAutumnNationalDay}, {20230930, R, kMidAutumnNationalDay}, {20231001, R, kMidAutumnNationalDay},
    {20231002, R, kMidAutumnNationalDay}, {20231003, R, kMidAutumnNationalDay}, {20231004, R, kMidAutumnNationalDay},
    {20231005, R, kMidAutumnNationalDay}, {20231006, R, kMidAutumnNationalDay}, {20231007, W, kMidAutumnNationalDay},
    {20231008, W, kMidAutumnNationalDay},
    // 国务院办公厅关于2024年部分节假日安排的通知（国办发明电〔2023〕7号），2023年10月25日
    {20240101, R, kNewYear},
    {20240204, W, kSpringFestival}, {20240210, R, kSpringFestival}, {20240211, R, kSpringFestival},
    {20240212, R, kSpringFestival}, {20240213, R, kSpringFestival}, {20240214, R, kSpringFestival},
    {20240215, R, kSpringFestival}, {20240216, R, kSpringFestival}, {20240217, R, kSpringFestival},
    {20240218, W, kSpringFestival},
    {20240404, R, kQingming}, {20240405, R, kQingming}, {20240406, R, kQingming},
    {20240407, W, kQingming},
    {20240428, W, kLabourDay}, {20240501, R, kLabourDay}, {20240502, R, kLabourDay},
    {20240503, R, kLabourDay}, {20240504, R, kLabourDay}, {20240505, R, kLabourDay},
    {20240511, W, kLabourDay},
    {20240610, R, kDragonBoat},
    {20240914, W, kMidAutumn}, {20240915, R, kMidAutumn}, {20240916, R, kMidAutumn},
    {20240917, R, kMidAutumn},
    {20240929, W, kNationalDay}, {20241001, R, kNationalDay}, {20241002, R, kNationalDay},
    {20241003, R, kNationalDay}, {20241004, R, kNationalDay}, {20241005, R, kNationalDay},
    {20241006, R, kNationalDay}, {20241007, R, kNationalDay}, {20241012, W, kNationalDay},
    // 国务院办公厅关于2025年部分节假日安排的通知（国办发明电〔2024〕12号），2024年11月12日
    {20250101, R, kNewYear},
    {20250126, W, kSpringFestival}, {20250128, R, kSpringFestival}, {20250129, R, kSpringFestival},
    {20250130, R, kSpringFestival}, {20250131, R, kSpringFestival}, {20250201, R, kSpringFestival},
    {20250202, R, kSpringFestival}, {20250203, R, kSpringFestival}, {20250204, R, kSpringFestival},
    {20250208, W, kSpringFestival},
    {20250404, R, kQingming}, {20250405, R, kQingming}, {20250406, R, kQingming},
    {20250427, W, kLabourDay}, {20250501, R, kLabourDay}, {20250502, R, kLabourDay},
    {20250503, R, kLabourDay}, {20250504, R, kLabourDay}, {20250505, R, kLabourDay},
    {20250531, R, kDragonBoat}, {20250601, R, kDragonBoat}, {20250602, R, kDragonBoat},
    {20250928, W, kNationalDayMidAutumn}, {20251001, R, kNationalDayMidAutumn}, {20251002, R, kNationalDayMidAutumn},
    {20251003, R, kNationalDayMidAutumn}, {20251004, R, kNationalDayMidAutumn}, {20251005, R, kNationalDayMidAutumn},
    {20251006, R, kNationalDayMidAutumn}, {20251007, R, kNationalDayMidAutumn}, {20251008, R, kNationalDayMidAutumn},
    {20251011, W, kNationalDayMidAutumn},
    // 国务院办公厅关于2026年部分节假日安排的通知（国办发明电〔2025〕7号），2025年11月4日
    {20260101, R, kNewYear}, {20260102, R, kNewYear}, {20260103, R, kNewYear},
    {20260104, W, kNewYear},
    {20260214, W, kSpringFestival}, {20260215, R, kSpringFestival}, {20260216, R, kSpringFestival},
    {20260217, R, kSpringFestival}, {20260218, R, kSpringFestival}, {20260219, R, kSpringFestival},
    {20260220, R, kSpringFestival}, {20260221, R, kSpringFestival}, {20260222, R, kSpringFestival},
    {20260223, R, kSpringFestival}, {20260228, W, kSpringFestival},
    {20260404, R, kQingming}, {20260405, R, kQingming}, {20260406, R, kQingming},
    {20260501, R, kLabourDay}, {20260502, R, kLabourDay}, {20260503, R, kLabourDay},
    {20260504, R, kLabourDay}, {20260505, R, kLabourDay}, {20260509, W, kLabourDay},
    {20260619, R, kDragonBoat}, {20260620, R, kDragonBoat}, {20260621, R, kDragonBoat},
    {20260920, W, kNationalDay},
    {20260925, R, kMidAutumn}, {20260926, R, kMidAutumn}, {20260927, R, kMidAutumn},
    {20261001, R, kNationalDay}, {20261002, R, kNationalDay}, {20261003, R, kNationalDay},
    {20261004, R, kNationalDay}, {20261005, R, kNationalDay}, {20261006, R, kNationalDay},
    {20261007, R, kNationalDay}, {20261010, W, kNationalDay},
    // 国务院办公厅关于2027年部分节假日安排的通知（国办发明电〔2026〕10号），2026年11月5日
    {20270101, R, kNewYear}, {20270102, R, kNewYear}, {20270103, R, kNewYear},
    {20270131, W, kSpringFestival}, {20270205, R, kSpringFestival}, {20270206, R, kSpringFestival},
    {20270207, R, kSpringFestival}, {20270208, R, kSpringFestival}, {20270209, R, kSpringFestival},
    {20270210, R, kSpringFestival}, {20270211, R, kSpringFestival}, {20270212, R, kSpringFestival},
    {20270213, R, kSpringFestival}, {20270214, W, kSpringFestival},
    {20270403, R, kQingming}, {20270404, R, kQingming}, {20270405, R, kQingming},
    {20270501, R, kLabourDay}, {20270502, R, kLabourDay}, {20270503, R, kLabourDay},
    {20270504, R, kLabourDay}, {20270505, R, kLabourDay}, {20270508, W, kLabourDay},
    {20270609, R, kDragonBoat},
    {20270915, R, kMidAutumn},
    {20270926, W, kNationalDay}, {20271001, R, kNationalDay}, {20271002, R, kNationalDay},
    {20271003, R, kNationalDay}, {20271004, R, kNationalDay}, {20271005, R, kNationalDay},
    {20271006, R, kNationalDay}, {20271007, R, kNationalDay}, {20271009, W, kNationalDay},
};

const std::size_t kOfficialDayRowCount = sizeof kOfficialDayRows / sizeof kOfficialDayRows[0];

}  // namespace tvdesk

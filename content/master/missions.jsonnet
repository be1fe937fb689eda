// The closing pages of the first mission and the first deck edit's guide, and the event banners of the home screen. Times are in server seconds.
local FOREVER = 2000000000;
local NEW_YEAR_2027 = 536425200;

{
  guideMap: {
    '900': {
      id: 900,
      type: 3,
      // The mission's clear shows the first two pages, the first deck edit the last two: both open the guide with
      // one page turn, the clear at its first page and the deck editor at its second.
      rsrcIds: [1, 2, 3],
      text: [
        'Your deck is your own now. The three books at the top lead the fight with their skills.',
        'The four below lend their strength. Change them whenever a quest asks for other talents.',
        'Drag a book from your shelf onto the first slot below, then go back to keep the deck.',
      ],
      guideCount: 1,
    },
  },
  homeSceneBannerTable: {
    '1': { id: 1, bannerID: 'banner-festival', visible: true, startTimeSecs: -1, limitTimeSecs: FOREVER, endTimeStr: '', browserType: 0, webURL: 'rsrc/html/festival.html' },
    '2': { id: 2, bannerID: 'banner-nightowl', visible: true, startTimeSecs: -1, limitTimeSecs: FOREVER, endTimeStr: '2130', browserType: 0, webURL: 'rsrc/html/nightowl.html' },
    '3': { id: 3, bannerID: 'banner-newshelf', visible: true, startTimeSecs: NEW_YEAR_2027, limitTimeSecs: FOREVER, endTimeStr: '', browserType: 1, webURL: 'https://example.org/vyx/new-shelf' },
  },
}

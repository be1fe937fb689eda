// The closing pages of the first mission and the first deck edit's guide, and the event banners of the home screen. Times are in server seconds.
local FOREVER = 2000000000;
local NEW_YEAR_2027 = 536425200;

{
  guideMap: {
    '900': {
      id: 900,
      type: 3,
      // Three readers, each one page turn from where it starts: the mission's info button opens the guide at its
      // first page (pages 0 and 1), the first deck edit at its second (1 and 2), and the mission's clear takes the
      // last two (3 and 4), which are its own.
      rsrcIds: [1, 2, 3, 4, 5],
      text: [
        'Your first deck waits at home: open it there and make it your own.',
        'The three books at the top lead the fight with their skills. The four below lend their strength.',
        'Drag a book from your shelf onto the first slot below, then go back to keep the deck.',
        'Your deck is your own now. Its books will fight beside you in every quest.',
        'Change the four below whenever a quest asks for other talents.',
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

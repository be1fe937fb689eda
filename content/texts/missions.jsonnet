// Missions, the present box, the login bonus, the system mails and the options menu.
local items = import 'items.libsonnet';
local category = ['Daily', 'Tutorial', 'Special'];

{
  ['%mission.title' + i]: category[i] + ' mission'
  for i in std.range(0, 2)
} + {
  ['%mission.defaultTargetDesc.type' + type]: 'Progress: %1' + (if type == 3 then ' / %2' else '')
  for type in [1, 2, 3]
} + {
  '%mission.afterTime.date': '%1 days left',
  '%mission.afterTime.hour': '%1 h left',
  '%mission.afterTime.min': '%1 min left',
  '%mission.supplyDailyMission.until': 'New daily missions soon',
  '%mission.changeDialog.title': 'Missions',
  '%mission.reward.title': 'Rewards',
  '%mission.reward.touch': 'Touch to close',
  '%mission.clear.title': 'Mission cleared!',
  '%mission.clear.next': 'Next mission',
  '%mission.guide.title': 'Well done',
  '%button.close': 'Close',
  'mission.item.name': 'Mission Seal',
  'metal.name': items.premium.name,
  'gachaTicket.name': items.ticket.name,

  '%remainTime.date': '%1 days',
  '%remainTime.hour': '%1 hours',
  '%remainTime.min': '%1 min',
  '%presentbox.title': 'Present box',
  '%presentbox.present.num': 'Presents waiting: %1',
  '%presentbox.empty': 'Your present box is empty.\nRewards of missions wait here\nfor 30 days.',
  '%presentbox.button.receive': 'Receive',
  '%presentbox.button.all': 'Receive all',
  '%presentbox.request.error.exceed': 'You cannot hold any more of this.\nMake room first.',
  '%presentbox.confirm.title': 'Receive all?',
  '%presentbox.confirm.ok': 'Receive',

  'loginpresent.message': 'Welcome back to the library!',
  '%loginpresent.title': 'Daily gift',

  'general.message.review.confirm': 'Are you enjoying\nyour time in the library?',
  'general.message.review.message.os': 'Would you leave us a few words\nin %STORE%?\nThey help other readers find us.',
  'general.message.review.title': 'A review',
  'store.name.0': 'the App Store',
  'store.name.1': 'the store',
  'general.message.opinion.message': 'We are sorry to hear that.\nWould you tell us\nwhat we could do better?',
  'general.message.opinion.title': 'Your opinion',

  '%option.title': 'Menu',
  'option.version': 'Version ',
  'option.menu.to.title': 'Back to title',
  'option.player': 'My profile',
  'option.menu.info': 'News',
  'option.menu.help': 'Help',
  'option.menu.contact': 'Contact us',
  'option.menu.metal': items.premium.name,
  'option.menu.cache': 'Clear downloads',
  'option.menu.credit': 'Credits',
  'option.menu.option.facebook': 'Our page',
  'option.menu.option.twitter': 'Our feed',
  'option.menu.metal.free': 'Free starstones: %1',
  'option.menu.metal.charge': 'Bought starstones: %1',
  'option.message.cache.confirm': 'Delete the downloaded files?\nThey are fetched again when needed.',
  'option.message.cache.deleted': 'The downloaded files are deleted.',
  'option.menu.credit.brennaut': 'Vyx, a quiz of books.\n\nFigures from game-icons.net\nby Lorc, Delapouite and others,\nunder CC BY 3.0.\nThe typeface is M PLUS,\nunder the SIL Open Font License.',
  '%takeover.btn.desc': 'Transfer account',
  'takeover.pass.code.alreadyissuance': 'Your code is %1.\nIssue a new one?\nThe old one then stops working.',
  '[撮影用]フルデータ': 'Full data for filming',
}

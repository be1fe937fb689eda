// The message dialog's buttons, and what it says when the connection or the server fails.
local buttons = {
  close: 'Close',
  check: 'OK',
  decide: 'Confirm',
  cancel: 'Cancel',
  redraw: 'Draw again',
  continue: 'Continue',
  leave: 'Leave',
  review: 'Write a review',
  tweet: 'Share',
  retry: 'Try again',
  totitle: 'Back to title',
  maintenance: 'Learn more',
  enjoy: 'I love it',
  bored: 'Not really',
  toform: 'Tell us',
  yes: 'Yes',
  no: 'No',
  'tos.yes': 'Agree',
  'tos.no': 'Decline',
  tos: 'Read the terms',
};
local update(store) = 'A new edition of Vyx is out.\nPlease update it in ' + store + '.';

{ ['%dialog.button.' + key]: buttons[key] for key in std.objectFields(buttons) } + {
  'message.connection.error': 'The library does not answer.\nPlease check your connection\nand try again.',
  'message.connection.error.atlogin': 'The library cannot be reached.\nYour connection may be down,\nor we may be closed for repairs.',
  'message.connection.error.download': 'A download has failed.\nPlease check your connection\nand try again.',
  'message.connection.error.timeout': 'This is taking longer than usual.\nWould you like to keep trying?',
  'message.error.congestion': 'The library is very crowded.\nPlease come back in a little while.',
  'message.error.maintenance': 'The library is closed for maintenance.\nWe will open again soon.',
  'message.error.needupdate.android': update('your app store'),
  'message.error.needupdate.ios': update('the App Store'),
  'message.error.response_mismatch': "The server's answer could not be read.\nYou will return to the title.",
  'message.error.server_internal': 'Something went wrong on our side.\nYou will return to the title.',
  'popup.material.dropzones': 'Found in:',
}

// Moving an account to another device.
{
  '%takeover.back': 'Back',
  '%takeover.code': 'Transfer code',
  '%takeover.password': 'Password',

  '%takeover.use.title': 'Transfer an account',
  '%takeover.use.desc': 'Enter the code from your old device.\nIt replaces the account on this one.',
  '%takeover.use.ok': 'Transfer',
  'takeover.pass.code.use.invalid_code': 'The code or the password is wrong.',
  'takeover.pass.code.use.same_uiid': 'That account is on this device already.',
  'takeover.pass.code.use.error': 'The transfer failed. Please try again.',
  'takeover.pass.success.desc': 'Your account has arrived.\nWelcome back to the library!',

  '%takeover.password.title': 'Choose a password',
  '%takeover.password.again': 'Password, once more',
  '%takeover.password.create': 'Get a code',
  'takeover.pass.password.input.desc': 'It guards your transfer code.\nUse %1 to %2 letters and digits.',
  'takeover.pass.password.input.mismatch': 'The two passwords differ.',
  'takeover.pass.password.input.mismatch.charactercode': 'Please use only letters and digits.',

  '%takeover.issue.title': 'Your transfer code',
  '%takeover.issue.desc': 'Enter both on your new device.\nKeep them secret: whoever has\nthem can take your account.',
  '%takeover.issue.mail': 'Mail it',
  'takeover.pass.code.issue.label': '@[bdb4ec]Code@[]  %1',
  'takeover.pass.password.issue.label': '@[bdb4ec]Password@[]  %1',
  'takeover.pass.code.issue.mailto_subject': 'Your Vyx transfer code',
  'takeover.pass.code.issue.mailto_body': 'Choose "Transfer" on the title screen of your new device.\n\nCode: [CODE]\nPassword: [PASSWD]',
}

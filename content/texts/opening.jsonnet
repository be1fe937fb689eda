local jobs = (import 'theme.libsonnet').jobs;

local about = [
  'Knights hit hard and stand in front,\nso that nobody else has to.',
  'Healers mend the whole party,\nand bring the fallen back.',
  'Mages strike every enemy at once,\nbut fall quickly without a healer.',
  'Rogues poison, slow and confuse,\nand turn luck to their side.',
];

{
  '%openingScene.message.tos': 'Welcome to the library!\nTo get your reader\'s card, please\nagree to the terms of service.',

  '%openingScene.profile.title': "Your reader's card",
  '%openingScene.profile.name': 'What shall we call you?',
  '%openingScene.profile.hint': '2 to 6 characters',
  '%openingScene.profile.short': 'A name needs at least 2 characters.',
  '%title.button.man': 'Boy',
  '%title.button.woman': 'Girl',
  // The choices stand between these three.
  '%openingScene.confirm.gender': 'Reader: ',
  '%openingScene.confirm.name': '\nName: ',
  '%openingScene.confirm.message': '\nShall we write that on your card?',
  '%openingScene.wrong.playerName': 'That name cannot go on a card.\nPlease choose another.',

  '%openingScene.job.title': 'Choose your job',
  '%openingScene.confirm.job': 'Begin as a ',
  '%openingScene.job.message': '?\nYou can change jobs later.',
  '%openingScene.wrong.job': 'That job is not open just now.\nPlease choose another.',
  '%openingScene.decide': 'Decide',
}
+ { ['%title.job' + job]: jobs[job].name for job in std.range(0, 3) }
+ { ['%openingScene.job' + job]: about[job] for job in std.range(0, 3) }

// The skit of a grant: the book's figure in a ring of light with rising motes; "start" brings it in.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = ui.art;

{
  skit(children): ui.group('skit', [0, 0], [
    ui.image('', ui.everywhere, 'bg-night'),
    // Its middle is the middle of the grown figure, whose feet come down to about 1040 and whose picture is 610 tall.
    ui.group('', [320, 735], [
      // It turns round its own middle, behind the figure.
      ui.image('', [-300, -300], art.picture(600, 600, [art.rays(300, 300, 300, theme.accent, 16), art.glow(300, 300, 260, theme.violet)]))
      + ui.pivot(300, 300) + ui.set({ alpha: 0.8 }) + ui.spins('start', 24),
    ]),
    ui.element('sorv.display.Particle', 'particle', { x: 320, y: 760, particleName: 'motes' }),
    ui.element('sorv.display.SkeletonModel', 'character', { x: 320, y: 720 }),
    children,
    // Under the figure, whose feet come down to about 1040, and outlined, so that it reads over the art as well.
    ui.label('', [40, 1060, 560, 40], '%grant.touch', theme.size.body, theme.muted) + ui.outlined()
    + ui.sways('start', 0.9, { alpha: 0.4 }),
  ]) + ui.hidden + ui.tweens([
    { twname: 'start', std: 'FADEIN_ALPHA' },
    { twname: 'reset', time: 0, properties: { alpha: 1 } },
  ]),
  fadeQuad: ui.quad('fadeQuad', ui.everywhere, '#000000', 0),
}

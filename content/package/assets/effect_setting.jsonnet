// Effects that are played softer than their files are.
{ effect: [{ name: 'jin3', volume: 0.5 }, { name: 'dummy', volume: 0.8 }] }

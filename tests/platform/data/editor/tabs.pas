unit Tabs;
	x := 1;   
		{ café naïve €ÿ }	 
  'trailing'  
